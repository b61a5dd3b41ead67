/*
 * Tests generateNames and the two name pools it draws from. Each pool is one Text of two-byte
 * characters joined by a two-byte separator. The helpers split a pool back into entries and check
 * each generated name byte by byte: first the surname as typed, then the asked number of pool
 * characters. Seeded runs go through generateWithSeed, which builds a fresh engine on each call,
 * so a seed fixes the whole run. Bad count, length or gender inputs are checked to give no names
 * or the surname alone, and namesBytesNeeded is checked against what a run really holds.
 */
#include "namegenerator.h"
#include "namepools.h"
#include "text.h"
#include "textcodec.h"
#include "textprinting.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Seed used by generateWithSeed whenever a test passes none, so those tests all see the same run.
constexpr NameRandomEngine::result_type fixedSeed = 20240601;
// Each pool character takes two bytes in Text, as pools_holdTheirEntries checks. Name lengths
// below are counted in bytes from this.
constexpr qsizetype bytesPerCharacter = 2;

const Text &poolFor(const QString &gender)
{
    // Only 女 picks the female pool; the callers here pass 女 or 男.
    return gender == u"女"_s ? femalePool() : malePool();
}

QList<Text> entriesOf(const Text &pool)
{
    // Entries are split on the ideographic comma, so a pool of n entries holds n − 1 separators.
    return pool.split(toText(u"、"_s));
}

QSet<QByteArray> charactersOf(const Text &pool)
{
    // Being a set, it collapses the doubled entries and holds distinct characters only, for
    // example 150 for the female pool.
    QSet<QByteArray> characters;
    for (const Text &entry : entriesOf(pool))
        characters.insert(entry.toBytes());
    return characters;
}

// The given name of a full name, one pool character after the other.
QList<QByteArray> givenCharacters(const Text &name, const Text &surname)
{
    // Positions start at 1 here, so the given name starts right after the surname's last byte and
    // runs to the end of the name.
    const QByteArray given =
        name.substring(surname.size() + 1, std::numeric_limits<qsizetype>::max()).toBytes();
    QList<QByteArray> characters;
    for (qsizetype at = 0; at < given.size(); at += bytesPerCharacter)
        characters.append(given.sliced(at, std::min(bytesPerCharacter, given.size() - at)));
    return characters;
}

// Every name is `surname` followed by `characters` characters of `pool`.
template<typename Names>
void verifyNames(const Names &names, const Text &surname, int characters,
                 const QSet<QByteArray> &pool)
{
    // Names is whatever list generateNames returns; only size() and at() are needed from it.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const Text name = names.at(i);
        // Length is in bytes: a surname of s bytes with 3 characters must give a name of s + 6
        // bytes.
        QCOMPARE(name.size(), surname.size() + characters * bytesPerCharacter);
        // Position 1 with the surname's length must give back the surname exactly, so nothing in
        // it is trimmed or changed.
        QCOMPARE(name.substring(1, surname.size()), surname);
        for (const QByteArray &character : givenCharacters(name, surname))
            QVERIFY2(pool.contains(character), qPrintable(toQString(name)));
    }
}

auto generateWithSeed(const QString &surname, const QString &count, const QString &length,
                      const QString &gender, NameRandomEngine::result_type seed = fixedSeed)
{
    // A fresh engine per call means two calls with one seed draw the same sequence, which
    // generate_sameSeed_repeatsRun relies on.
    NameRandomEngine engine(seed);
    return generateNames(toText(surname), toText(count), toText(length), toText(gender), engine);
}

} // namespace

class NameGeneratorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pools_holdTheirEntries_data();
    void pools_holdTheirEntries();
    void poolSeparator_isIdeographicComma();

    void generate_drawsFromChosenPoolAtChosenLength_data();
    void generate_drawsFromChosenPoolAtChosenLength();
    void generate_keepsSurnameAsTyped_data();
    void generate_keepsSurnameAsTyped();
    void generate_givesAskedNumberOfNames_data();
    void generate_givesAskedNumberOfNames();
    void generate_unknownGender_givesNoNames_data();
    void generate_unknownGender_givesNoNames();
    void generate_unknownLength_givesSurnameAlone_data();
    void generate_unknownLength_givesSurnameAlone();
    void generate_sameSeed_repeatsRun();
    void generate_differentSeed_changesRun();
    void generate_drawsWithReplacementWeightedByDuplicates();
    void generate_clockSeeded_keepsTheRules_data();
    void generate_clockSeeded_keepsTheRules();
    void namesBytesNeeded_coversWhatTheRunHolds_data();
    void namesBytesNeeded_coversWhatTheRunHolds();
};

void NameGeneratorTest::pools_holdTheirEntries_data()
{
    QTest::addColumn<QString>("gender");
    QTest::addColumn<qsizetype>("bytes");
    QTest::addColumn<qsizetype>("entries");
    QTest::addColumn<qsizetype>("distinct");
    QTest::addColumn<QStringList>("doubled");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // Worked sizes: 154 two-byte entries plus 153 two-byte separators make 308 + 306 = 614 bytes,
    // and 150 distinct plus 4 doubled make 154. For the male pool, 162 × 2 + 161 × 2 = 646 and 155
    // + 7 = 162.
    QTest::newRow("female") << u"女"_s << qsizetype(614) << qsizetype(154) << qsizetype(150)
                            << QStringList{u"可"_s, u"欣"_s, u"莲"_s, u"兰"_s} << u"秀"_s
                            << u"小"_s;
    QTest::newRow("male") << u"男"_s << qsizetype(646) << qsizetype(162) << qsizetype(155)
                          << QStringList{u"海"_s, u"龙"_s, u"发"_s, u"彬"_s,
                                         u"富"_s, u"天"_s, u"林"_s}
                          << u"伟"_s << u"林"_s;
}

void NameGeneratorTest::pools_holdTheirEntries()
{
    QFETCH(QString, gender);
    QFETCH(qsizetype, bytes);
    QFETCH(qsizetype, entries);
    QFETCH(qsizetype, distinct);
    QFETCH(QStringList, doubled);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const Text &pool = poolFor(gender);

    QCOMPARE(pool.size(), bytes);
    const QList<Text> split = entriesOf(pool);
    QCOMPARE(split.size(), entries);
    QCOMPARE(split.first(), toText(first));
    QCOMPARE(split.last(), toText(last));

    QHash<QString, int> occurrences;
    for (const Text &entry : split) {
        // Each entry is one two-byte character that decodes to a single UTF-16 unit, so no entry
        // is empty, joined to another or outside the BMP.
        QCOMPARE(entry.size(), bytesPerCharacter);
        QCOMPARE(toQString(entry).size(), 1);
        ++occurrences[toQString(entry)];
    }
    QCOMPARE(occurrences.size(), distinct);
    QStringList seenTwice;
    for (auto it = occurrences.cbegin(); it != occurrences.cend(); ++it) {
        // No character may appear more than twice. The ones seen exactly twice are then sorted and
        // compared with the row's list.
        QVERIFY2(it.value() <= 2, qPrintable(it.key()));
        if (it.value() == 2)
            seenTwice.append(it.key());
    }
    seenTwice.sort();
    doubled.sort();
    QCOMPARE(seenTwice, doubled);
}

void NameGeneratorTest::poolSeparator_isIdeographicComma()
{
    // Checked as raw bytes, so the pool's own encoding of the separator is fixed, not only its
    // round trip through QString.
    QCOMPARE(poolSeparator().toBytes(), QByteArrayLiteral("\xA1\xA2"));
}

void NameGeneratorTest::generate_drawsFromChosenPoolAtChosenLength_data()
{
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QString>("length");
    QTest::addColumn<int>("characters");

    // Six rows: both genders at lengths 1, 2 and 3, which are the only lengths that give a given
    // name.
    for (const QString &gender : {u"女"_s, u"男"_s}) {
        for (int characters = 1; characters <= 3; ++characters) {
            const QString length = QString::number(characters);
            QTest::addRow("%s, length %d", gender == u"女"_s ? "female" : "male", characters)
                << gender << length << characters;
        }
    }
}

void NameGeneratorTest::generate_drawsFromChosenPoolAtChosenLength()
{
    QFETCH(QString, gender);
    QFETCH(QString, length);
    QFETCH(int, characters);
    const Text surname = toText(u"陈"_s);
    const QSet<QByteArray> pool = charactersOf(poolFor(gender));

    // Enough draws that taking from the other pool would hit one of its own characters.
    const auto names = generateWithSeed(u"陈"_s, u"300"_s, length, gender);

    // Exactly 300 names, each of the right byte length and using only characters of the chosen
    // pool.
    QCOMPARE(names.size(), 300);
    verifyNames(names, surname, characters, pool);
}

void NameGeneratorTest::generate_keepsSurnameAsTyped_data()
{
    QTest::addColumn<QString>("surname");

    // The surname is kept byte for byte whatever it holds, whether empty, spaced, Latin or beyond
    // the BMP, with no trimming or checking.
    QTest::newRow("empty") << QString();
    QTest::newRow("one character") << u"陈"_s;
    QTest::newRow("two characters") << u"欧阳"_s;
    QTest::newRow("with spaces") << u" 司 马 "_s;
    QTest::newRow("latin letters") << u"Li"_s;
    QTest::newRow("outside gbk") << u"𠀀"_s;
}

void NameGeneratorTest::generate_keepsSurnameAsTyped()
{
    QFETCH(QString, surname);
    const Text typed = toText(surname);
    const QSet<QByteArray> pool = charactersOf(femalePool());

    // Female pool at length 2, so every name must end with two female-pool characters after the
    // typed surname.
    const auto names = generateWithSeed(surname, u"20"_s, u"2"_s, u"女"_s);

    QCOMPARE(names.size(), 20);
    verifyNames(names, typed, 2, pool);
}

void NameGeneratorTest::generate_givesAskedNumberOfNames_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("names");

    QTest::newRow("one") << u"1"_s << 1;
    QTest::newRow("several") << u"25"_s << 25;
    // Count must be plain decimal digits within int. Leading zeros pass (007 gives 7), but a sign,
    // another script or 2147483648, one past the int maximum, gives no names.
    QTest::newRow("leading zeros") << u"007"_s << 7;
    QTest::newRow("zero") << u"0"_s << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("negative") << u"-3"_s << 0;
    QTest::newRow("plus sign") << u"+5"_s << 0;
    QTest::newRow("not a number") << u"五"_s << 0;
    QTest::newRow("beyond int") << u"2147483648"_s << 0;
}

void NameGeneratorTest::generate_givesAskedNumberOfNames()
{
    QFETCH(QString, count);
    QFETCH(int, names);

    // Length 4 is not an accepted length, yet the count still holds, since those names are the
    // surname alone.
    for (const QString &length : {u"1"_s, u"4"_s})
        QCOMPARE(generateWithSeed(u"陈"_s, count, length, u"男"_s).size(), names);
}

void NameGeneratorTest::generate_unknownGender_givesNoNames_data()
{
    QTest::addColumn<QString>("gender");

    // Gender must be exactly 女 or 男. Any space, extra character or English word gives no names, at
    // any length.
    QTest::newRow("empty") << QString();
    QTest::newRow("trailing space") << u"男 "_s;
    QTest::newRow("leading space") << u" 女"_s;
    QTest::newRow("both") << u"女男"_s;
    QTest::newRow("english") << u"male"_s;
    QTest::newRow("other character") << u"陈"_s;
}

void NameGeneratorTest::generate_unknownGender_givesNoNames()
{
    QFETCH(QString, gender);

    QVERIFY(generateWithSeed(u"陈"_s, u"10"_s, u"2"_s, gender).isEmpty());
    QVERIFY(generateWithSeed(u"陈"_s, u"10"_s, u"4"_s, gender).isEmpty());
}

void NameGeneratorTest::generate_unknownLength_givesSurnameAlone_data()
{
    QTest::addColumn<QString>("length");

    // Only 1, 2 and 3 count as lengths. Anything else, including 02 even though count accepts
    // leading zeros, yields the surname alone, still as many times as asked.
    QTest::newRow("four") << u"4"_s;
    QTest::newRow("zero") << u"0"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("trailing space") << u"2 "_s;
    QTest::newRow("leading zero") << u"02"_s;
    QTest::newRow("negative") << u"-1"_s;
    QTest::newRow("chinese numeral") << u"二"_s;
}

void NameGeneratorTest::generate_unknownLength_givesSurnameAlone()
{
    QFETCH(QString, length);

    for (const QString &gender : {u"女"_s, u"男"_s}) {
        const auto names = generateWithSeed(u"欧阳"_s, u"5"_s, length, gender);
        QCOMPARE(names.size(), 5);
        // Each name equals the compound surname alone, with no given characters.
        for (qsizetype i = 0; i < names.size(); ++i)
            QCOMPARE(names.at(i), toText(u"欧阳"_s));
    }
}

void NameGeneratorTest::generate_sameSeed_repeatsRun()
{
    const auto first = generateWithSeed(u"陈"_s, u"50"_s, u"3"_s, u"男"_s, 7);
    const auto second = generateWithSeed(u"陈"_s, u"50"_s, u"3"_s, u"男"_s, 7);

    QCOMPARE(first.size(), 50);
    // Same seed and same arguments, so the whole list must match name for name.
    QCOMPARE(second, first);
}

void NameGeneratorTest::generate_differentSeed_changesRun()
{
    const auto first = generateWithSeed(u"陈"_s, u"50"_s, u"3"_s, u"男"_s, 7);
    const auto other = generateWithSeed(u"陈"_s, u"50"_s, u"3"_s, u"男"_s, 8);

    QCOMPARE(other.size(), first.size());
    // Seeds 7 and 8 must differ somewhere over 50 names, while the sizes stay equal.
    QVERIFY(other != first);
}

void NameGeneratorTest::generate_drawsWithReplacementWeightedByDuplicates()
{
    const int draws = 20000;
    // An empty surname at length 1 makes each name a single drawn character, so its bytes are the
    // draw itself.
    const auto names = generateWithSeed(QString(), QString::number(draws), u"1"_s, u"女"_s);
    QCOMPARE(names.size(), draws);

    QHash<QByteArray, int> drawn;
    for (qsizetype i = 0; i < names.size(); ++i)
        ++drawn[names.at(i).toBytes()];
    // Every distinct character turns up, so no character is used up by an earlier draw.
    QCOMPARE(QSet<QByteArray>(drawn.keyBegin(), drawn.keyEnd()), charactersOf(femalePool()));

    // Each entry is drawn about 20000 / 154 = 130 times, so a character that stands twice about
    // 260 times. The bounds sit many standard deviations (about 11 and 16) away from both.
    const QSet<QByteArray> doubled = {toText(u"可"_s).toBytes(), toText(u"欣"_s).toBytes(),
                                      toText(u"莲"_s).toBytes(), toText(u"兰"_s).toBytes()};
    // The bounds lie 65 either side of each expected count: 65 to 195 for a single entry, 195 to
    // 325 for a doubled one.
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it) {
        const bool twice = doubled.contains(it.key());
        const int low = twice ? 195 : 65;
        const int high = twice ? 325 : 195;
        QVERIFY2(
            it.value() > low && it.value() < high,
            qPrintable(
                u"%1 drawn %2 times"_s.arg(toQString(Text::fromBytes(it.key()))).arg(it.value())));
    }
}

void NameGeneratorTest::generate_clockSeeded_keepsTheRules_data()
{
    QTest::addColumn<QString>("gender");

    QTest::newRow("female") << u"女"_s;
    QTest::newRow("male") << u"男"_s;
}

void NameGeneratorTest::generate_clockSeeded_keepsTheRules()
{
    QFETCH(QString, gender);
    const Text surname = toText(u"陈"_s);
    const QSet<QByteArray> pool = charactersOf(poolFor(gender));

    // No engine is passed, so only the rules are checked, never particular names.
    const auto names = generateNames(surname, toText(u"40"_s), toText(u"2"_s), toText(gender));

    QCOMPARE(names.size(), 40);
    verifyNames(names, surname, 2, pool);
    // Stops after a failed name check so that one fault does not pile up further reports.
    if (QTest::currentTestFailed())
        return;
    // Even without a seeded engine, a bad gender or a negative count still gives no names.
    QVERIFY(generateNames(surname, toText(u"40"_s), toText(u"2"_s), toText(u"男 "_s)).isEmpty());
    QVERIFY(generateNames(surname, toText(u"-3"_s), toText(u"2"_s), toText(gender)).isEmpty());
}

void NameGeneratorTest::namesBytesNeeded_coversWhatTheRunHolds_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("length");
    // The rows cover a compound surname with many names, a 500-character surname, an unaccepted
    // length whose names are the surname alone, and no names at all.
    QTest::newRow("defaults") << u"陈"_s << u"33"_s << u"2"_s;
    QTest::newRow("compound surname, three characters") << u"欧阳"_s << u"1000"_s << u"3"_s;
    QTest::newRow("long surname") << QString(500, u'陈') << u"200"_s << u"1"_s;
    QTest::newRow("unknown length") << u"陈"_s << u"10"_s << u"4"_s;
    QTest::newRow("no names") << u"陈"_s << u"0"_s << u"2"_s;
}

// The estimate lets the window refuse a run before it starts, so it must never fall short.
void NameGeneratorTest::namesBytesNeeded_coversWhatTheRunHolds()
{
    QFETCH(QString, surname);
    QFETCH(QString, count);
    QFETCH(QString, length);
    NameRandomEngine engine(7);
    const TextList names =
        generateNames(toText(surname), toText(count), toText(length), toText(u"男"_s), engine);
    // held models the run's memory: each name's bytes plus one qsizetype per entry, plus the whole
    // list joined with a two-space separator.
    qint64 held = 0;
    for (qsizetype i = 0; i < names.size(); ++i)
        held += names.bytesAt(i).size() + qint64(sizeof(qsizetype));
    held += names.joined(Text::fromBytes("  ")).size();
    const qint64 estimate = namesBytesNeeded(toText(surname), toText(count), toText(length));
    QVERIFY2(estimate >= held, qPrintable(u"%1 < %2"_s.arg(estimate).arg(held)));
    // The estimate may overshoot by at most double plus 64 bytes. For example, if held came to 100
    // bytes, any estimate from 100 to 264 passes.
    QVERIFY2(estimate <= 2 * held + 64, qPrintable(u"%1 > 2 x %2"_s.arg(estimate).arg(held)));
}

QTEST_GUILESS_MAIN(NameGeneratorTest)
#include "tst_namegenerator.moc"
