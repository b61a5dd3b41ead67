#include "characterdata.h"
#include "classiccharacters.h"
#include "classicnames.h"
#include "classicstests.h"
#include "namepools.h"
#include "textcodec.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SuitedGender)

namespace {

constexpr qsizetype maxMeaningLength = 12;
// Pool characters the books use as function words: names from the classics leave them out.
const QSet<QString> functionWords{u"之"_s, u"以"_s, u"有"_s, u"可"_s, u"若"_s};

// The entries of a data file, each split at its TABs; comments and blank lines left out.
QList<QStringList> dataEntries(const QString &path)
{
    QFile file(path);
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

QSet<QString> poolOf(const Text &pool)
{
    const QStringList entries = toQString(pool).split(toQString(poolSeparator()));
    return {entries.begin(), entries.end()};
}

SuitedGender genderOf(const QString &text)
{
    return text == u"女"_s   ? SuitedGender::Women
           : text == u"男"_s ? SuitedGender::Men
                             : SuitedGender::Either;
}

} // namespace

class ClassicCharactersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listedCharactersAreAsListed();
    void poolCharactersTakeThePools();
    void everyNameCharacterHasAMeaning();
    void otherCharacters_data();
    void otherCharacters();
};

// Each entry of the list reaches the tables as written, unless it is of level 3, and is not also a
// pool character, whose meaning lives with the pools' glosses.
void ClassicCharactersTest::listedCharactersAreAsListed()
{
    const QList<QStringList> entries =
        dataEntries(u"" NAMRIX_INSIGHT_DATA_DIR "/namecharacters.txt"_s);
    QVERIFY(entries.size() >= 800);
    const QSet<QString> pools = poolOf(femalePool()) + poolOf(malePool());
    QSet<QString> seen;
    for (const QStringList &entry : entries) {
        QCOMPARE(entry.size(), 3);
        const QString &character = entry[0];
        QVERIFY2(!seen.contains(character), qPrintable(character + u" listed twice"_s));
        seen.insert(character);
        QVERIFY2(!pools.contains(character), qPrintable(character + u" is a pool character"_s));
        const char32_t codePoint = character.toUcs4().value(0);
        // A level-3 character is one most parents cannot read: no name holds it unread.
        QCOMPARE(isClassicNameCharacter(codePoint), standardLevel(codePoint) != 3);
        if (isClassicNameCharacter(codePoint))
            QCOMPARE(suitedGender(codePoint), genderOf(entry[1]));
        QCOMPARE(gloss(codePoint).toString(), entry[2]);
    }
}

// A character of the female pool only suits women, of the male pool only men, of both either;
// the few the books use as function words give no name.
void ClassicCharactersTest::poolCharactersTakeThePools()
{
    const QSet<QString> female = poolOf(femalePool());
    const QSet<QString> male = poolOf(malePool());
    QCOMPARE((female & male).size(), 4);
    for (const QString &character : female + male) {
        const char32_t codePoint = character.at(0).unicode();
        if (functionWords.contains(character)) {
            QVERIFY2(!isClassicNameCharacter(codePoint), qPrintable(character));
            continue;
        }
        QVERIFY2(isClassicNameCharacter(codePoint), qPrintable(character));
        const SuitedGender expected = !male.contains(character)     ? SuitedGender::Women
                                      : !female.contains(character) ? SuitedGender::Men
                                                                    : SuitedGender::Either;
        QCOMPARE(suitedGender(codePoint), expected);
    }
}

// Whatever character a name from the classics holds, a tooltip has a short meaning to show.
void ClassicCharactersTest::everyNameCharacterHasAMeaning()
{
    for (const ClassicName &name : classicNames(ClassicBooks::all(), 1)) {
        const QStringView meaning = gloss(name.characters[0]);
        const QString character = QString::fromUcs4(name.characters.data(), 1);
        QVERIFY2(!meaning.isEmpty(), qPrintable(character + u" has no meaning"_s));
        QVERIFY2(meaning.size() <= maxMeaningLength,
                 qPrintable(character + u": "_s + meaning.toString()));
    }
}

void ClassicCharactersTest::otherCharacters_data()
{
    QTest::addColumn<QString>("character");
    QTest::newRow("a function word") << u"兮"_s;
    QTest::newRow("a character of ill omen") << u"死"_s;
    QTest::newRow("a traditional form") << u"雲"_s;
    QTest::newRow("a Latin letter") << u"A"_s;
    QTest::newRow("a pool character used as a function word") << u"之"_s;
}

void ClassicCharactersTest::otherCharacters()
{
    QFETCH(QString, character);
    const char32_t codePoint = character.at(0).unicode();
    QVERIFY(!isClassicNameCharacter(codePoint));
    if (!functionWords.contains(character))
        QVERIFY(gloss(codePoint).isEmpty());
    QCOMPARE(suitedGender(codePoint), SuitedGender::Either);
}

std::unique_ptr<QObject> makeClassicCharactersTest()
{
    return std::make_unique<ClassicCharactersTest>();
}

#include "tst_classiccharacters.moc"
