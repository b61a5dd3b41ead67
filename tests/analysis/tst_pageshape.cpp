#include "analysistest.h"
#include "pageshape.h"
#include "textcodec.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray nested(const QByteArray &open, const QByteArray &close, int depth)
{
    return open.repeated(depth) + "x" + close.repeated(depth);
}

} // namespace

void AnalysisTest::pageShape_refusesWhatWouldStallTheView_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("showable");

    const QByteArray table = "<table><tr><td>";
    const QByteArray tableEnd = "</td></tr></table>";
    QTest::newRow("an analysis page")
        << toText(u"<table id=\"r\"><tr><td>陈伟</td><td><a href=\"/x\">大吉</a></td></tr>"
                  u"</table><!-- <table><table> -->"_s)
               .toBytes()
        << true;
    QTest::newRow("tables 12 deep") << nested(table, tableEnd, 12) << true;
    QTest::newRow("tables 13 deep") << nested(table, tableEnd, 13) << false;
    QTest::newRow("tables 3000 deep, never closed") << table.repeated(3000) << false;
    QTest::newRow("upper-case tables")
        << nested("<TABLE><TR><TD>", "</TD></TR></TABLE>", 13) << false;
    QTest::newRow("many tables one after another")
        << QByteArray(table + tableEnd).repeated(500) << true;
    QTest::newRow("divs 200 deep") << nested("<div>", "</div>", 200) << true;
    QTest::newRow("divs 30000 deep") << nested("<div>", "</div>", 30000) << false;
    QTest::newRow("self-closing divs") << QByteArray("<div/>").repeated(1000) << true;
    QTest::newRow("16 KiB word") << QByteArray(16 * 1024, 'a') << true;
    QTest::newRow("a longer word") << QByteArray(16 * 1024 + 1, 'a') << false;
    QTest::newRow("words with spaces") << QByteArray("abcdefgh ").repeated(100'000) << true;
    QTest::newRow("Chinese text breaks anywhere")
        << toText(QString(200'000, u'陈')).toBytes() << true;
    QTest::newRow("a long address inside a tag")
        << "<a href=\"" + QByteArray(100'000, 'a') + "\">x</a>" << true;
    QTest::newRow("an unclosed tag") << QByteArray("<table") << true;
}

void AnalysisTest::pageShape_refusesWhatWouldStallTheView()
{
    QFETCH(QByteArray, page);
    QFETCH(bool, showable);
    QCOMPARE(canShowSafely(Text::fromBytes(page)), showable);
}
