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
    void reviewedGlosses_data();
    void reviewedGlosses();
    void nameReadingsAreForNameCharacters();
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
    // Each pool character once, with the gender it suits (the classics read it) and its meaning.
    const QList<QStringList> entries = dataEntries(u"glosses.txt"_s);
    const QSet<QString> pool = poolCharacters();
    QSet<QString> listed;
    for (const QStringList &entry : entries) {
        QCOMPARE(entry.size(), 3);
        QVERIFY2(pool.contains(entry[0]), qPrintable(entry[0] + u" is no pool character"_s));
        QVERIFY2(!listed.contains(entry[0]), qPrintable(entry[0] + u" listed twice"_s));
        listed.insert(entry[0]);
        QVERIFY2((QStringList{u"女"_s, u"男"_s, u"中"_s}.contains(entry[1])),
                 qPrintable(entry.join(u' ')));
        QVERIFY2(entry[2].size() <= maxGlossLength, qPrintable(entry.join(u' ')));
        QCOMPARE(gloss(codePointOf(entry[0])).toString(), entry[2]);
    }
    QCOMPARE(listed, pool);
}

// Meanings put right in review: each leads with a sense names draw on, and keeps no sense or
// remark the review took out. A character that left the list has no meaning at all.
void InsightDataTest::reviewedGlosses_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("leading"); // what the meaning starts with
    QTest::addColumn<QString>("holding"); // what it says somewhere
    QTest::addColumn<QString>("lacking"); // what it no longer says

    QTest::newRow("郁, the 郁 of 郁郁乎文") << u"郁"_s << u"文采盛"_s << u"忧郁"_s << u"浓郁"_s;
    QTest::newRow("芹, 采芹 not 芹献") << u"芹"_s << u"水芹"_s << u"采芹"_s << u"芹献"_s;
    QTest::newRow("攸, 悠远 before the function word")
        << u"攸"_s << u"悠远"_s << u"攸关"_s << QString();
    QTest::newRow("楚, 楚楚 and 翘楚") << u"楚"_s << u"楚楚"_s << u"翘楚"_s << u"清楚"_s;
    QTest::newRow("虞, 安乐 not 料想") << u"虞"_s << u"安乐"_s << u"舜"_s << u"料想"_s;
    QTest::newRow("绿, a note for boys") << u"绿"_s << u"绿色"_s << u"绿帽"_s << QString();
    QTest::newRow("宁, no city") << u"宁"_s << u"安宁"_s << QString() << u"南京"_s;
    QTest::newRow("蓉, no city") << u"蓉"_s << u"芙蓉"_s << QString() << u"成都"_s;
    QTest::newRow("榕, no city") << u"榕"_s << u"榕树"_s << QString() << u"福州"_s;
    QTest::newRow("娜, a meaning") << u"娜"_s << u"柔美"_s << u"婀娜"_s << u"名用字"_s;
    QTest::newRow("娅, a meaning") << u"娅"_s << u"姻亲"_s << u"姻娅"_s << u"名用字"_s;
    QTest::newRow("婕, a consort's rank") << u"婕"_s << u"婕妤"_s << u"妃嫔"_s << u"女官"_s;
    QTest::newRow("莎, 莎草 and the shā of names")
        << u"莎"_s << u"莎草"_s << u"莎莎"_s << u"译音"_s;
    QTest::newRow("轮, 美轮美奂") << u"轮"_s << u"车轮"_s << u"美轮美奂"_s << u"轮流"_s;
    QTest::newRow("亚, 次一等 before the continent")
        << u"亚"_s << u"次一等"_s << u"亚洲"_s << QString();
    QTest::newRow("莪 left the list") << u"莪"_s << QString() << QString() << u"香草"_s;
    QTest::newRow("葩 left the list") << u"葩"_s << QString() << QString() << u"奇葩"_s;
}

void InsightDataTest::reviewedGlosses()
{
    QFETCH(QString, character);
    QFETCH(QString, leading);
    QFETCH(QString, holding);
    QFETCH(QString, lacking);
    const QString meaning = gloss(codePointOf(character)).toString();
    QCOMPARE(meaning.isEmpty(), leading.isEmpty());
    QVERIFY2(meaning.startsWith(leading), qPrintable(meaning));
    QVERIFY2(meaning.contains(holding), qPrintable(meaning));
    if (!lacking.isEmpty())
        QVERIFY2(!meaning.contains(lacking), qPrintable(meaning));
    QVERIFY2(meaning.size() <= maxGlossLength, qPrintable(meaning));
}

void InsightDataTest::nameReadingsAreForNameCharacters()
{
    const QList<QStringList> entries = dataEntries(u"namereadings.txt"_s);
    QVERIFY(!entries.isEmpty());
    for (const QStringList &entry : entries) {
        QCOMPARE(entry.size(), 2);
        const QString &character = entry[0];
        const QStringList readings = entry[1].split(u' ');
        const char32_t codePoint = codePointOf(character);
        // A pool character or one of the classics' list: the characters a name is offered with.
        QVERIFY2(!gloss(codePoint).isEmpty(),
                 qPrintable(character + u" is no character a name is offered with"_s));
        // A line with one reading puts another first than the customary one; otherwise it
        // would change nothing.
        QVERIFY2(readings.size() >= 2 || texts(allReadings(codePoint)).value(0) != readings[0],
                 qPrintable(entry.join(u' ') + u": shown so without the line"_s));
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
        // The fourth field, where there is one, keeps the word to less than both tiers.
        QVERIFY2(entry.size() == 3 ||
                     (entry.size() == 4 &&
                      QStringList{u"谐音"_s, u"近音"_s, u"同音"_s}.contains(entry[3])),
                 qPrintable(entry.join(u' ')));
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
