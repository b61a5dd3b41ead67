#include "analysisquery.h"

#include <QCoreApplication>

AnalysisSettings AnalysisSettings::fromEnvironment()
{
    AnalysisSettings settings;
    // Lets tests and mirrors stand in for the public site; "host:port" alone is accepted too.
    const QString site = qEnvironmentVariable("NAMRIX_ANALYSIS_SITE");
    if (!site.isEmpty())
        settings.siteBase = QUrl::fromUserInput(site);
    // Found from the executable's own folder, so that an installed tree works wherever it lies.
    settings.networkModule = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                             QString::fromUtf8(NAMRIX_NETWORK_MODULE_FROM_PROGRAM);
    return settings;
}
