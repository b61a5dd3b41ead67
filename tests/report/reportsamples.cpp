/*
 * Builds three fixed ReportName samples for the report tests. The first has a source line, the
 * second a warning and a caller's note, and the third has its strokes known but Kangxi counts of 0
 * and no meanings.
 */
#include "reportsamples.h"

using namespace Qt::StringLiterals;

ReportName nameFromTheClassics()
{
    ReportName name;
    name.name = u"林清扬"_s;
    name.reading = u"lín qīng yáng"_s;
    name.meaning = u"眉目清秀，神采飞扬"_s;
    name.place = u"《诗经·郑风·野有蔓草》"_s;
    name.line = u"有美一人，清扬婉兮。"_s;
    // Marks are code-point indexes into line: counting 有 as 0, indexes 5 and 6 are 清 and 扬.
    name.marks = {5, 6};
    // Each character gives its text, reading, meaning, stroke count, Kangxi count and whether it
    // is the surname. tst_report shows the plain stroke counts only for the non-surname
    // characters.
    name.characters = {{u"林"_s, u"lín"_s, u"树林"_s, 8, 8, true},
                       {u"清"_s, u"qīng"_s, u"水清，纯净"_s, 11, 12, false},
                       {u"扬"_s, u"yáng"_s, u"高举，飞扬"_s, 6, 13, false}};
    name.grids = {u"天格 9（水，凶）"_s, u"人格 20（水，凶）"_s, u"地格 25（土，吉）"_s,
                  u"外格 14（火，凶）"_s, u"总格 33（火，吉）"_s};
    name.threeTalents = u"水水土（凶）"_s;
    return name;
}

ReportName nameWithNote(const QString &note)
{
    ReportName name;
    name.name = u"陈思彤"_s;
    name.reading = u"chén sī tóng"_s;
    name.meaning = u"心思细密，如朝霞明艳"_s;
    name.characters = {{u"陈"_s, u"chén"_s, u"姓"_s, 7, 16, true},
                       {u"思"_s, u"sī"_s, u"想，思念"_s, 9, 9, false},
                       {u"彤"_s, u"tóng"_s, u"红色"_s, 7, 7, false}};
    name.grids = {u"天格 17（金，吉）"_s, u"人格 25（土，吉）"_s, u"地格 16（土，吉）"_s,
                  u"外格 8（金，吉）"_s, u"总格 32（木，吉）"_s};
    name.threeTalents = u"金土土（吉）"_s;
    name.warnings = {u"“思彤”与“思同”读音相近"_s};
    name.note = note;
    return name;
}

ReportName unreadName()
{
    ReportName name;
    name.name = u"张子墨"_s;
    name.reading = u"zhāng zǐ mò"_s;
    name.meaning = u"未审阅"_s;
    // A Kangxi count of 0 shows as 不详 in the report.
    name.characters = {{u"张"_s, u"zhāng"_s, {}, 7, 0, true},
                       {u"子"_s, u"zǐ"_s, {}, 3, 0, false},
                       {u"墨"_s, u"mò"_s, {}, 15, 0, false}};
    return name;
}
