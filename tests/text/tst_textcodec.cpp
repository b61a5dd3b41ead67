/*
 * Checks conversion between QString and the program's Text bytes through toText, Text::toBytes,
 * Text::fromBytes and toQString. One table pairs strings with their expected bytes and is checked
 * in both directions. Another shows that toText keeps only what comes before the first NUL. A last
 * test shows that half a character left at the end of one conversion doesn't reach the next. Each
 * _data slot fills named columns that its test slot reads back with QFETCH, once per row.
 */
#include "text.h"
#include "textcodec.h"
#include "textprinting.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TextCodecTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_keepsEveryCharacter_data();
    void roundTrip_keepsEveryCharacter();

    void toText_stopsBeforeNul_data();
    void toText_stopsBeforeNul();

    void conversions_carryNothingFromOneCallToTheNext();
};

void TextCodecTest::roundTrip_keepsEveryCharacter_data()
{
    QTest::addColumn<QString>("string");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("ascii") << u"Namrix 1.0"_s << QByteArrayLiteral("Namrix 1.0");
    QTest::newRow("surname") << u"陈"_s << QByteArrayLiteral("\xB3\xC2");
    QTest::newRow("full name") << u"陈伟"_s << QByteArrayLiteral("\xB3\xC2\xCE\xB0");
    QTest::newRow("marks") << u"★、"_s << QByteArrayLiteral("\xA1\xEF\xA1\xA2");
    QTest::newRow("genders") << u"女男"_s << QByteArrayLiteral("\xC5\xAE\xC4\xD0");
    // Outside GBK: GB18030 gives it four bytes instead of losing it.
    QTest::newRow("outside gbk") << u"𠀀"_s << QByteArrayLiteral("\x95\x32\x82\x36");
    // The literal is split before b because b is a hex digit: written inside, it would extend the
    // \x36 escape instead of being a byte of its own.
    QTest::newRow("mixed") << u"a陈𠀀b"_s
                           << QByteArrayLiteral("a\xB3\xC2\x95\x32\x82\x36"
                                                "b");
}

// Three directions are checked: encoding gives the bytes, the same Text decodes back to the
// string, and bytes made into a Text with fromBytes decode to it too.
void TextCodecTest::roundTrip_keepsEveryCharacter()
{
    QFETCH(QString, string);
    QFETCH(QByteArray, bytes);

    const Text converted = toText(string);

    QCOMPARE(converted.toBytes(), bytes);
    QCOMPARE(toQString(converted), string);
    QCOMPARE(toQString(Text::fromBytes(bytes)), string);
}

// Only the first NUL counts. In the last row b follows it and is dropped, and a leading NUL leaves
// the empty string.
void TextCodecTest::toText_stopsBeforeNul_data()
{
    QTest::addColumn<QString>("string");
    QTest::addColumn<QString>("kept");

    const QChar nul(u'\0');
    QTest::newRow("nul in the middle") << u"陈"_s + nul + u"伟"_s << u"陈"_s;
    QTest::newRow("nul at the end") << u"陈伟"_s + nul << u"陈伟"_s;
    QTest::newRow("nul first") << nul + u"陈伟"_s << QString();
    QTest::newRow("several nuls") << u"a"_s + nul + u"b"_s + nul << u"a"_s;
}

void TextCodecTest::toText_stopsBeforeNul()
{
    QFETCH(QString, string);
    QFETCH(QString, kept);

    const Text converted = toText(string);

    // The expected side goes through toText too, so this checks only the cut, not the bytes.
    QCOMPARE(converted, toText(kept));
    QVERIFY(!converted.toBytes().contains('\0'));
}

void TextCodecTest::conversions_carryNothingFromOneCallToTheNext()
{
    // The converters are reused between calls; half a character left over from one call must
    // not join the next. B3 61 and D840 0061 would each make something other than "a".
    static_cast<void>(toQString(Text::fromBytes(QByteArrayLiteral("\xB3"))));
    QCOMPARE(toQString(Text::fromBytes(QByteArrayLiteral("a"))), u"a"_s);

    static_cast<void>(toText(QString(QChar(0xD840))));
    QCOMPARE(toText(u"a"_s).toBytes(), QByteArrayLiteral("a"));
}

QTEST_GUILESS_MAIN(TextCodecTest)
#include "tst_textcodec.moc"
