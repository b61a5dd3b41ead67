/*
 * Table-driven test of surnameEcho. Each row splits a name into surname and given name with
 * nameCharacters, then expects either no warning or a Near-tier warning that names a two-character
 * word and its toneless reading. The rows show that the echo may skip characters (陈思琛 gives 陈琛),
 * that only the last character of a compound surname forms the word, and that a zero-length
 * surname or an empty given name gives nothing.
 */
#include "insighttests.h"
#include "namecharacters.h"
#include "surnameecho.h"

#include <QTest>

using namespace Qt::StringLiterals;

class SurnameEchoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void echo_data();
    void echo();
};

void SurnameEchoTest::echo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("surnameLength");
    QTest::addColumn<QString>("word"); // empty: no echo
    QTest::addColumn<QString>("reading");

    QTest::newRow("陈辰, the same syllable") << u"陈辰"_s << 1 << u"陈辰"_s << u"chen"_s;
    QTest::newRow("张章") << u"张章"_s << 1 << u"张章"_s << u"zhang"_s;
    QTest::newRow("陈晨, across the join") << u"陈晨"_s << 1 << u"陈晨"_s << u"chen"_s;
    QTest::newRow("程成") << u"程成"_s << 1 << u"程成"_s << u"cheng"_s;
    QTest::newRow("in the last place, another tone")
        << u"陈思琛"_s << 1 << u"陈琛"_s << u"chen"_s;
    QTest::newRow("a compound surname") << u"欧阳洋"_s << 2 << u"阳洋"_s << u"yang"_s;
    QTest::newRow("陈思, none") << u"陈思"_s << 1 << QString() << QString();
    // Same initial, another final; same final, another initial.
    QTest::newRow("陈成, not the same syllable") << u"陈成"_s << 1 << QString() << QString();
    QTest::newRow("陈森") << u"陈森"_s << 1 << QString() << QString();
    QTest::newRow("no given name") << u"陈"_s << 1 << QString() << QString();
    QTest::newRow("no surname") << u"辰辰"_s << 0 << QString() << QString();
}

void SurnameEchoTest::echo()
{
    QFETCH(QString, name);
    QFETCH(int, surnameLength);
    QFETCH(QString, word);
    QFETCH(QString, reading);
    // surnameLength tells nameCharacters how many leading characters are the surname, so with 0
    // even 辰辰 has no surname to echo.
    const std::optional<HomophoneWarning> echo = surnameEcho(nameCharacters(name, surnameLength));
    QCOMPARE(echo.has_value(), !word.isEmpty());
    if (!echo)
        return;
    QCOMPARE(echo->word, word);
    QCOMPARE(echo->reading, reading);
    QCOMPARE(echo->tier, HomophoneTier::Near);
}

std::unique_ptr<QObject> makeSurnameEchoTest()
{
    return std::make_unique<SurnameEchoTest>();
}

#include "tst_surnameecho.moc"
