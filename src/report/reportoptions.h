#pragma once

#include <QDate>
#include <QString>

// How the report is headed and set. The caller gives the date, so that the same names give the
// same report.
struct ReportOptions
{
    QString title = QStringLiteral("起名报告");
    QDate date; // shown on the cover; none when invalid
    // The face Chinese text is set in. It must be a Simplified Chinese one: a face chosen by the
    // locale may be a Japanese one, which draws many characters in Japanese forms. Its Latin
    // letters carry the pinyin's tone marks, so the whole report is set in this one face.
    QString fontFamily = QStringLiteral("Noto Sans CJK SC");
};
