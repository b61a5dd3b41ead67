#include "characterdata.h"
#include "insighttests.h"
#include "namepools.h"
#include "namereading.h"
#include "textcodec.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The entries of a data file, each split at its TABs; comments and blank lines left out.
QList<QStringList> dataEntries(const QString &fileName)
{
    QFile file(u"" NAMRIX_INSIGHT_DATA_DIR "/"_s + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> entries;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        entries.append(line.split(u'\t'));
    }
    return entries;
}

QSet<QString> poolCharacters()
{
    QSet<QString> characters;
    for (const Text *pool : {&femalePool(), &malePool()}) {
        for (const QString &entry : toQString(*pool).split(toQString(poolSeparator())))
            characters.insert(entry);
    }
    return characters;
}

char32_t codePointOf(const QString &character)
{
    const QList<uint> codePoints = character.toUcs4();
    return codePoints.size() == 1 ? codePoints.front() : 0;
}

QStringList texts(std::span<const SyllableId> syllables)
{
    QStringList result;
    for (const SyllableId syllable : syllables)
        result.append(syllableText(syllable).toString());
    return result;
}

QStringList tonelessTexts(std::span<const SyllableId> syllables)
{
    QStringList result;
    for (const SyllableId syllable : syllables)
        result.append(tonelessText(tonelessOf(syllable)).toString());
    return result;
}

// A syllable as the homophone list writes it without its tone: "lǜ" is "lv".
QString tonelessOf(const QString &syllable)
{
    QString plain;
    for (const QChar character : syllable.normalized(QString::NormalizationForm_D)) {
        if (character == QChar(0x0308))
            plain.back() = u'v'; // only ever after u
        else if (!character.isMark())
            plain.append(character);
    }
    return plain;
}

constexpr qsizetype maxGlossLength = 12;

} // namespace

class InsightDataTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void poolsHaveTheirCharacters();
    void glossesCoverThePools();
    void glossesAreForPoolCharactersOnly();
    void nameReadingsArePoolPolyphones();
    void surnamesReadAsListed();
    void homophonesSoundAsTheirWords();
    void ordinaryNamesAreHomophoneWords();
};

void InsightDataTest::poolsHaveTheirCharacters()
{
    // The pools as this test reads them: every entry one character, 301 distinct in all.
    const QSet<QString> characters = poolCharacters();
    QCOMPARE(characters.size(), 301);
    for (const QString &character : characters)
        QVERIFY2(codePointOf(character) != 0, qPrintable(character));
}

void InsightDataTest::glossesCoverThePools()
{
    for (const QString &character : poolCharacters()) {
        const QStringView meaning = gloss(codePointOf(character));
        QVERIFY2(!meaning.isEmpty(), qPrintable(character + u" has no gloss"_s));
        QVERIFY2(meaning.size() <= maxGlossLength,
                 qPrintable(character + u": "_s + meaning.toString() + u" is too long"_s));
    }
}

void InsightDataTest::glossesAreForPoolCharactersOnly()
{
    const QList<QStringList> entries = dataEntries(u"glosses.txt"_s);
    QVERIFY(!entries.isEmpty());
    const QSet<QString> pool = poolCharacters();
    for (const QStringList &entry : entries) {
        QCOMPARE(entry.size(), 2);
        QVERIFY2(pool.contains(entry[0]), qPrintable(entry[0] + u" is no pool character"_s));
        QVERIFY2(entry[1].size() <= maxGlossLength, qPrintable(entry.join(u' ')));
    }
}

void InsightDataTest::nameReadingsArePoolPolyphones()
{
    const QList<QStringList> entries = dataEntries(u"namereadings.txt"_s);
    QVERIFY(!entries.isEmpty());
    const QSet<QString> pool = poolCharacters();
    for (const QStringList &entry : entries) {
        QCOMPARE(entry.size(), 2);
        const QString &character = entry[0];
        const QStringList readings = entry[1].split(u' ');
        QVERIFY2(pool.contains(character), qPrintable(character + u" is no pool character"_s));
        // A character with one name reading needs no line: its customary reading already comes
        // first.
        QVERIFY2(readings.size() >= 2,
                 qPrintable(entry.join(u' ') + u": one reading, no choice to show"_s));
        const char32_t codePoint = codePointOf(character);
        const QStringList known = texts(allReadings(codePoint));
        for (const QString &reading : readings) {
            QVERIFY2(known.contains(reading), qPrintable(character + u' ' + reading +
                                                         u" is not among "_s + known.join(u' ')));
        }
        QCOMPARE(texts(shownReadings(codePoint)), readings);
    }
}

void InsightDataTest::surnamesReadAsListed()
{
    const QList<QStringList> entries = dataEntries(u"surnames.txt"_s);
    QVERIFY(!entries.isEmpty());
    for (const QStringList &entry : entries) {
        QVERIFY(entry.size() == 2 || entry.size() == 3); // the third: its own form
        const QString &surname = entry[0];
        const QStringList readings = entry[1].split(u' ');
        QCOMPARE(readings.size(), surname.size());
        // The library reads it so before a given name.
        QCOMPARE(readName(surname + u"明"_s, surname.size()).text, entry[1] + u" míng"_s);
    }
}

void InsightDataTest::homophonesSoundAsTheirWords()
{
    // Each word is written with characters that can be read as its pinyin: a slip in the pinyin
    // would leave the entry matching names it was never meant for. A syllable without a tone
    // mark is the neutral tone, which any reading of the character can take; 一 and 不 change
    // their tone before another syllable.
    const QList<QStringList> entries = dataEntries(u"homophones.txt"_s);
    QVERIFY(!entries.isEmpty());
    for (const QStringList &entry : entries) {
        QCOMPARE(entry.size(), 3);
        const QString &word = entry[0];
        const QStringList syllables = entry[1].split(u' ');
        QCOMPARE(syllables.size(), word.size());
        for (qsizetype i = 0; i < word.size(); ++i) {
            const auto readings = allReadings(word[i].unicode());
            const QString &syllable = syllables[i];
            const bool neutral = syllable == tonelessOf(syllable);
            const bool changesTone = word[i] == u'一' || word[i] == u'不';
            const QStringList known =
                neutral || changesTone ? tonelessTexts(readings) : texts(readings);
            const QString wanted = neutral || changesTone ? tonelessOf(syllable) : syllable;
            QVERIFY2(known.contains(wanted), qPrintable(entry.join(u' ') + u": "_s + word[i] +
                                                        u" is not read "_s + syllable));
        }
    }
}

void InsightDataTest::ordinaryNamesAreHomophoneWords()
{
    QSet<QString> words;
    for (const QStringList &entry : dataEntries(u"homophones.txt"_s))
        words.insert(entry[0]);
    const QList<QStringList> entries = dataEntries(u"ordinarynames.txt"_s);
    QVERIFY(!entries.isEmpty());
    for (const QStringList &entry : entries)
        QVERIFY2(words.contains(entry[0]), qPrintable(entry[0]));
}

std::unique_ptr<QObject> makeInsightDataTest()
{
    return std::make_unique<InsightDataTest>();
}

#include "tst_insightdata.moc"
