#pragma once

#include <QString>
#include <QUrl>

#include <chrono>

// How the program reaches the name-analysis site.
struct AnalysisSettings
{
    QUrl siteBase{QStringLiteral("http://www.123cha.com")}; // scheme and host, no path
    std::chrono::milliseconds timeout{20'000};              // the whole request, redirects included
    qint64 maxBodyBytes = qint64(8) * 1024 * 1024;          // a larger answer is refused

    // The public site, or the address in NAMRIX_ANALYSIS_SITE when that is set.
    [[nodiscard]] static AnalysisSettings fromEnvironment();
};
