/*
 * Tests Text, a value type whose content is encoded bytes. Cases are written as QString, turned
 * into Text by toText and compared byte for byte. The cases cover how fromBytes stops at a zero
 * byte, joining and appending without touching copies, byte equality, 1-based byte positions from
 * find, and substring clipping for any start and length up to the qsizetype limits. They also
 * cover left-to-right replaceAll, split, and toInteger reading only plain decimal that fits in an
 * int. textprinting.h makes a failing comparison print both the characters and the hex bytes.
 */
#include "text.h"
#include "textcodec.h"
#include "textprinting.h"

#include <QStringList>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Cases are written as readable strings; the Texts under test hold their GB18030 bytes, in which
// every Chinese character and full-width mark ("陈", "、", "★") takes two bytes.
Text text(const QString &string)
{
    // toText does the encoding; these helpers only keep the case tables short.
    return toText(string);
}

QList<Text> texts(const QStringList &strings)
{
    QList<Text> result;
    for (const QString &string : strings)
        result.append(text(string));
    return result;
}

// The extreme qsizetype values, used to check that substring neither overflows nor wraps when
// start and length reach past the range.
constexpr qsizetype maxSize = std::numeric_limits<qsizetype>::max();
constexpr qsizetype minSize = std::numeric_limits<qsizetype>::min();

} // namespace

class TextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromBytes_keepsBytesBeforeFirstZero_data();
    void fromBytes_keepsBytesBeforeFirstZero();
    void defaultText_isEmpty();

    void concatenate_joinsInOrder_data();
    void concatenate_joinsInOrder();
    void concatenate_ofNothing_isEmpty();
    void append_leavesCopiesUnchanged();

    void equals_comparesBytes_data();
    void equals_comparesBytes();

    void find_givesBytePositionOrZero_data();
    void find_givesBytePositionOrZero();

    void substring_clipsToText_data();
    void substring_clipsToText();

    void replaceAll_replacesLeftToRight_data();
    void replaceAll_replacesLeftToRight();

    void split_givesPiecesBetweenSeparators_data();
    void split_givesPiecesBetweenSeparators();

    void toInteger_readsPlainDecimalOnly_data();
    void toInteger_readsPlainDecimalOnly();
};

void TextTest::fromBytes_keepsBytesBeforeFirstZero_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("ascii") << QByteArrayLiteral("Namrix") << QByteArrayLiteral("Namrix");
    // Two-byte characters pass through unchanged, byte for byte.
    QTest::newRow("gbk characters") << QByteArrayLiteral("\xB3\xC2\xA1\xA2\xA1\xEF")
                                    << QByteArrayLiteral("\xB3\xC2\xA1\xA2\xA1\xEF");
    // Everything from the first zero byte on is dropped, so a Text never holds a zero, as the last
    // check of the test asserts.
    QTest::newRow("zero in the middle")
        << QByteArrayLiteral("\xB3\xC2\0\xCE\xB0") << QByteArrayLiteral("\xB3\xC2");
    QTest::newRow("several zeros") << QByteArrayLiteral("ab\0cd\0ef") << QByteArrayLiteral("ab");
    QTest::newRow("zero at the end") << QByteArrayLiteral("ab\0") << QByteArrayLiteral("ab");
    QTest::newRow("begins with zero") << QByteArrayLiteral("\0abc") << QByteArray();
    QTest::newRow("only a zero") << QByteArrayLiteral("\0") << QByteArray();
}

void TextTest::fromBytes_keepsBytesBeforeFirstZero()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);

    const Text result = Text::fromBytes(bytes);

    QCOMPARE(result.toBytes(), expected);
    QCOMPARE(result.size(), expected.size());
    QCOMPARE(result.isEmpty(), expected.isEmpty());
    QVERIFY(!result.toBytes().contains('\0'));
}

void TextTest::defaultText_isEmpty()
{
    const Text empty;

    QVERIFY(empty.isEmpty());
    QCOMPARE(empty.size(), 0);
    QCOMPARE(empty.toBytes(), QByteArray());
    // A default Text equals one made from no bytes.
    QCOMPARE(empty, Text::fromBytes(QByteArray()));
}

void TextTest::concatenate_joinsInOrder_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("all empty") << QString() << QString() << QString() << QByteArray();
    QTest::newRow("empties around one")
        << QString() << u"陈"_s << QString() << QByteArrayLiteral("\xB3\xC2");
    // Mixed one-byte and two-byte pieces join with no separator, in argument order.
    QTest::newRow("gbk then ascii then gbk") << u"陈"_s << u"a"_s << u"★"_s
                                             << QByteArrayLiteral("\xB3\xC2"
                                                                  "a\xA1\xEF");
    QTest::newRow("surname and given name")
        << u"欧阳"_s << u"伟"_s << QString() << QByteArrayLiteral("\xC5\xB7\xD1\xF4\xCE\xB0");
    // c, b, a gives cba: the arguments are joined in order, never sorted.
    QTest::newRow("order kept") << u"c"_s << u"b"_s << u"a"_s << QByteArrayLiteral("cba");
}

void TextTest::concatenate_joinsInOrder()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, third);
    QFETCH(QByteArray, expected);
    const Text a = text(first);
    const Text b = text(second);
    const Text c = text(third);

    // Three ways of joining must give the same bytes. append returns the Text, so calls can chain.
    QCOMPARE(Text::concatenate({a, b, c}).toBytes(), expected);
    QCOMPARE((a + b + c).toBytes(), expected);
    Text built;
    built.append(a).append(b).append(c);
    QCOMPARE(built.toBytes(), expected);
    // The inputs are values and stay as they were.
    QCOMPARE(a, text(first));
    QCOMPARE(b, text(second));
    QCOMPARE(c, text(third));
}

void TextTest::concatenate_ofNothing_isEmpty()
{
    QVERIFY(Text::concatenate({}).isEmpty());
}

void TextTest::append_leavesCopiesUnchanged()
{
    // Texts share their bytes; appending to one copy must not show through the other.
    const Text original = text(u"陈"_s);
    Text copy = original;

    // Only the copy changes, even though it began sharing bytes with the original.
    copy.append(text(u"伟"_s));

    QCOMPARE(original.toBytes(), QByteArrayLiteral("\xB3\xC2"));
    QCOMPARE(copy.toBytes(), QByteArrayLiteral("\xB3\xC2\xCE\xB0"));
}

void TextTest::equals_comparesBytes_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("equal");

    QTest::newRow("both empty") << QString() << QString() << true;
    QTest::newRow("same character") << u"男"_s << u"男"_s << true;
    // Leading and trailing spaces make texts differ, because nothing is trimmed.
    QTest::newRow("trailing space") << u"男"_s << u"男 "_s << false;
    QTest::newRow("leading space") << u" 男"_s << u"男"_s << false;
    QTest::newRow("different characters") << u"男"_s << u"女"_s << false;
    QTest::newRow("prefix") << u"陈伟"_s << u"陈"_s << false;
    QTest::newRow("empty against character") << QString() << u"女"_s << false;
    // Bytes are compared without case folding.
    QTest::newRow("case matters") << u"a"_s << u"A"_s << false;
}

void TextTest::equals_comparesBytes()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, equal);

    QCOMPARE(text(left) == text(right), equal);
    // Both orders and != are checked, so equality must be symmetric and != must be its negation.
    QCOMPARE(text(right) == text(left), equal);
    QCOMPARE(text(left) != text(right), !equal);
}

void TextTest::find_givesBytePositionOrZero_data()
{
    QTest::addColumn<QString>("haystack");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<qsizetype>("position");

    // Positions are 1-based byte offsets, and 0 means not found.
    QTest::newRow("at start") << u"陈伟"_s << u"陈"_s << qsizetype(1);
    // 伟 follows the two-byte 陈, so it starts at byte 3.
    QTest::newRow("second character") << u"陈伟"_s << u"伟"_s << qsizetype(3);
    // 陈 and ★ take two bytes each, so a starts at byte 5.
    QTest::newRow("ascii after gbk") << u"陈★a"_s << u"a"_s << qsizetype(5);
    QTest::newRow("separator in a list") << u"秀、娟"_s << u"、"_s << qsizetype(3);
    // Only the first match is reported.
    QTest::newRow("first of several") << u"a、a、a"_s << u"a"_s << qsizetype(1);
    QTest::newRow("whole text") << u"陈伟"_s << u"陈伟"_s << qsizetype(1);
    QTest::newRow("at end") << u"abc"_s << u"c"_s << qsizetype(3);
    QTest::newRow("absent") << u"陈伟"_s << u"明"_s << qsizetype(0);
    QTest::newRow("longer than text") << u"陈"_s << u"陈伟"_s << qsizetype(0);
    QTest::newRow("in empty text") << QString() << u"陈"_s << qsizetype(0);
    // An empty needle is found at 1, even in empty text.
    QTest::newRow("empty needle") << u"陈伟"_s << QString() << qsizetype(1);
    QTest::newRow("empty needle in empty text") << QString() << QString() << qsizetype(1);
}

void TextTest::find_givesBytePositionOrZero()
{
    QFETCH(QString, haystack);
    QFETCH(QString, needle);
    QFETCH(qsizetype, position);

    QCOMPARE(text(haystack).find(text(needle)), position);
}

void TextTest::substring_clipsToText_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("expected");

    const QString ascii = u"abcdef"_s;
    const QString names = u"陈伟明"_s; // six bytes

    // Start is 1-based: start 2 with length 3 in abcdef gives bcd.
    QTest::newRow("middle") << ascii << qsizetype(2) << qsizetype(3) << u"bcd"_s;
    QTest::newRow("whole") << ascii << qsizetype(1) << qsizetype(6) << ascii;
    QTest::newRow("one byte at end") << ascii << qsizetype(6) << qsizetype(1) << u"f"_s;
    // Positions count bytes, so the second two-byte character starts at 3 and takes a length of 2.
    QTest::newRow("gbk character by bytes") << names << qsizetype(3) << qsizetype(2) << u"伟"_s;
    QTest::newRow("gbk last character") << names << qsizetype(5) << qsizetype(2) << u"明"_s;
    // Start 0 lies before the text. Length 3 covers positions 0 to 2, of which only 1 and 2 fall
    // inside, giving ab.
    QTest::newRow("start 0") << ascii << qsizetype(0) << qsizetype(3) << u"ab"_s;
    // Start −5 with length 10 covers −5 to 4, clipped to 1..4, giving abcd. With length 6 it ends
    // at 0, before the text, so the result is empty.
    QTest::newRow("start negative, reaches in")
        << ascii << qsizetype(-5) << qsizetype(10) << u"abcd"_s;
    QTest::newRow("start negative, stays before")
        << ascii << qsizetype(-5) << qsizetype(6) << QString();
    QTest::newRow("length 0") << ascii << qsizetype(2) << qsizetype(0) << QString();
    QTest::newRow("length negative") << ascii << qsizetype(2) << qsizetype(-1) << QString();
    // Positions 5 to 14 are clipped at the end of the text, giving ef.
    QTest::newRow("range past end") << ascii << qsizetype(5) << qsizetype(10) << u"ef"_s;
    QTest::newRow("start just past end") << ascii << qsizetype(7) << qsizetype(1) << QString();
    QTest::newRow("start far past end") << ascii << qsizetype(100) << qsizetype(3) << QString();
    QTest::newRow("empty text") << QString() << qsizetype(1) << qsizetype(1) << QString();
    // A length of qsizetype max is clipped to the text rather than overflowing.
    QTest::newRow("huge length") << ascii << qsizetype(2) << maxSize << u"bcdef"_s;
    QTest::newRow("huge start and length") << ascii << maxSize << maxSize << QString();
    QTest::newRow("huge start") << ascii << maxSize << qsizetype(1) << QString();
    // max − 1 plus 2 would overflow, and the result must still be empty rather than wrap into the
    // text.
    QTest::newRow("start near limit, end overflows")
        << ascii << maxSize - 1 << qsizetype(2) << QString();
    // minSize plus maxSize is −1, so the range ends at −2, wholly before the text.
    QTest::newRow("lowest start, huge length") << ascii << minSize << maxSize << QString();
    QTest::newRow("lowest start, length 1") << ascii << minSize << qsizetype(1) << QString();
    QTest::newRow("lowest start and length") << ascii << minSize << minSize << QString();
    // A negative length gives nothing, however large it is.
    QTest::newRow("huge negative length") << ascii << qsizetype(1) << minSize << QString();
}

void TextTest::substring_clipsToText()
{
    QFETCH(QString, source);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, length);
    QFETCH(QString, expected);

    QCOMPARE(text(source).substring(start, length), text(expected));
}

void TextTest::replaceAll_replacesLeftToRight_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");

    QTest::newRow("absent") << u"陈伟"_s << u"明"_s << u"x"_s << u"陈伟"_s;
    QTest::newRow("in empty text") << QString() << u"a"_s << u"b"_s << QString();
    QTest::newRow("empty needle") << u"陈伟"_s << QString() << u"x"_s << u"陈伟"_s;
    // Matches are taken left to right without overlap: in aaa the first aa is replaced, leaving
    // ba.
    QTest::newRow("non-overlapping, left first") << u"aaa"_s << u"aa"_s << u"b"_s << u"ba"_s;
    QTest::newRow("back to back") << u"aaaa"_s << u"aa"_s << u"b"_s << u"bb"_s;
    QTest::newRow("gbk at both ends") << u"陈伟陈"_s << u"陈"_s << u"李"_s << u"李伟李"_s;
    QTest::newRow("empty replacement") << u"陈、伟、明"_s << u"、"_s << QString() << u"陈伟明"_s;
    QTest::newRow("whole text removed") << u"陈"_s << u"陈"_s << QString() << QString();
    // The inserted replacement is not searched again, so a-a becomes aa-aa.
    QTest::newRow("replacement holds needle") << u"a-a"_s << u"a"_s << u"aa"_s << u"aa-aa"_s;
    QTest::newRow("replacement equals needle") << u"、、"_s << u"、"_s << u"、"_s << u"、、"_s;
    QTest::newRow("longer replacement") << u"秀、娟"_s << u"、"_s << u" and "_s << u"秀 and 娟"_s;
}

void TextTest::replaceAll_replacesLeftToRight()
{
    QFETCH(QString, source);
    QFETCH(QString, needle);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    const Text original = text(source);

    QCOMPARE(original.replaceAll(text(needle), text(replacement)), text(expected));
    // replaceAll returns a new Text and leaves the original unchanged.
    QCOMPARE(original, text(source));
}

void TextTest::split_givesPiecesBetweenSeparators_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("two pieces") << u"陈、伟"_s << u"、"_s << QStringList{u"陈"_s, u"伟"_s};
    QTest::newRow("no separator") << u"陈伟"_s << u"、"_s << QStringList{u"陈伟"_s};
    // Adjacent separators leave an empty piece between them.
    QTest::newRow("adjacent separators")
        << u"陈、、伟"_s << u"、"_s << QStringList{u"陈"_s, QString(), u"伟"_s};
    QTest::newRow("trailing separator") << u"陈、"_s << u"、"_s << QStringList{u"陈"_s, QString()};
    QTest::newRow("leading separator") << u"、陈"_s << u"、"_s << QStringList{QString(), u"陈"_s};
    QTest::newRow("only separator") << u"、"_s << u"、"_s << QStringList{QString(), QString()};
    // Empty text splits into one empty piece, not into none.
    QTest::newRow("empty text") << QString() << u"、"_s << QStringList{QString()};
    // An empty separator does not split at all.
    QTest::newRow("empty separator") << u"陈、伟"_s << QString() << QStringList{u"陈、伟"_s};
    // The two-byte separator must match whole, so b,c stays one piece, and the trailing separator
    // leaves an empty last piece.
    QTest::newRow("several-byte separator")
        << u"a, b,c, "_s << u", "_s << QStringList{u"a"_s, u"b,c"_s, QString()};
}

void TextTest::split_givesPiecesBetweenSeparators()
{
    QFETCH(QString, source);
    QFETCH(QString, separator);
    QFETCH(QStringList, pieces);

    QCOMPARE(text(source).split(text(separator)), texts(pieces));
}

void TextTest::toInteger_readsPlainDecimalOnly_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("value");

    QTest::newRow("empty") << QString() << 0;
    // Only an optional minus followed by ASCII digits is read. Anything else gives 0, the same as
    // an empty text.
    QTest::newRow("zero") << u"0"_s << 0;
    QTest::newRow("positive") << u"33"_s << 33;
    QTest::newRow("negative") << u"-3"_s << -3;
    QTest::newRow("leading zeros") << u"007"_s << 7;
    // Leading zeros do not count against the range: 21 digits still read as int max.
    QTest::newRow("many leading zeros") << u"000000000002147483647"_s << 2147483647;
    QTest::newRow("negative zero") << u"-0"_s << 0;
    // A plus sign, a space, a decimal point or a second minus all make the whole text unreadable,
    // so the result is 0 rather than the digits read so far.
    QTest::newRow("plus sign") << u"+5"_s << 0;
    QTest::newRow("leading space") << u" 5"_s << 0;
    QTest::newRow("trailing space") << u"5 "_s << 0;
    QTest::newRow("trailing letter") << u"5a"_s << 0;
    QTest::newRow("decimal point") << u"3.5"_s << 0;
    QTest::newRow("double minus") << u"--3"_s << 0;
    QTest::newRow("minus alone") << u"-"_s << 0;
    // Full-width digits and Chinese numerals are not decimal digits here.
    QTest::newRow("full-width digits") << u"１２"_s << 0;
    QTest::newRow("chinese numeral") << u"二"_s << 0;
    QTest::newRow("int max") << u"2147483647"_s << 2147483647;
    // One past int max gives 0 rather than wrapping or clamping.
    QTest::newRow("above int max") << u"2147483648"_s << 0;
    // int min is read even though its magnitude exceeds int max.
    QTest::newRow("int min") << u"-2147483648"_s << std::numeric_limits<int>::min();
    QTest::newRow("below int min") << u"-2147483649"_s << 0;
    // Numbers past 64 bits also give 0, not a wrapped value.
    QTest::newRow("far beyond 64 bits") << u"99999999999999999999999"_s << 0;
    QTest::newRow("far below 64 bits") << u"-99999999999999999999999"_s << 0;
}

void TextTest::toInteger_readsPlainDecimalOnly()
{
    QFETCH(QString, source);
    QFETCH(int, value);

    QCOMPARE(text(source).toInteger(), value);
}

// QTEST_GUILESS_MAIN gives this file its own main, which runs TextTest without a GUI application
// object.
QTEST_GUILESS_MAIN(TextTest)
#include "tst_text.moc"
