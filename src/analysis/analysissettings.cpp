#include "analysissettings.h"

AnalysisSettings AnalysisSettings::fromEnvironment()
{
    AnalysisSettings settings;
    // Lets tests and mirrors stand in for the public site; "host:port" alone is accepted too.
    const QString site = qEnvironmentVariable("NAMRIX_ANALYSIS_SITE");
    if (!site.isEmpty())
        settings.siteBase = QUrl::fromUserInput(site);
    return settings;
}
