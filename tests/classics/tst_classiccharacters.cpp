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
    void poolCharactersTakeTheirReviewedGender();
    void poolCharacterGenders_data();
    void poolCharacterGenders();
    void avoidedCharactersCarryANote_data();
    void avoidedCharactersCarryANote();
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
    // The list as read, not a file that went missing or lost its lines (798 when written).
    QVERIFY(entries.size() >= 750);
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

// A pool character suits the gender the reviewed glosses give it, whichever pool it is in; the
// few the books use as function words give no name.
void ClassicCharactersTest::poolCharactersTakeTheirReviewedGender()
{
    const QList<QStringList> entries = dataEntries(u"" NAMRIX_INSIGHT_DATA_DIR "/glosses.txt"_s);
    QSet<QString> listed;
    for (const QStringList &entry : entries) {
        QCOMPARE(entry.size(), 3);
        const QString &character = entry[0];
        listed.insert(character);
        const char32_t codePoint = character.at(0).unicode();
        if (functionWords.contains(character)) {
            QVERIFY2(!isClassicNameCharacter(codePoint), qPrintable(character));
            continue;
        }
        QVERIFY2(isClassicNameCharacter(codePoint), qPrintable(character));
        QCOMPARE(suitedGender(codePoint), genderOf(entry[1]));
    }
    QCOMPARE(listed, poolOf(femalePool()) + poolOf(malePool()));
}

// Characters of one pool that names of either gender use, and characters that keep their pool's
// gender.
void ClassicCharactersTest::poolCharacterGenders_data()
{
    QTest::addColumn<QString>("characters");
    QTest::addColumn<SuitedGender>("gender");

    QTest::newRow("male pool, girls' names too")
        << u"安清文心思乐星晨子和明天"_s << SuitedGender::Either;
    QTest::newRow("female pool, boys' names too")
        << u"羽枫霄澜瑞昭颖云凡嘉聪晓"_s << SuitedGender::Either;
    QTest::newRow("both pools") << u"华宁小秋"_s << SuitedGender::Either;
    QTest::newRow("girls' names") << u"婷娟淑黛"_s << SuitedGender::Women;
    QTest::newRow("boys' names") << u"伟刚毅彪"_s << SuitedGender::Men;
}

void ClassicCharactersTest::poolCharacterGenders()
{
    QFETCH(QString, characters);
    QFETCH(SuitedGender, gender);
    for (const QChar character : characters) {
        QVERIFY2(isClassicNameCharacter(character.unicode()), qPrintable(QString(character)));
        QVERIFY2(suitedGender(character.unicode()) == gender, qPrintable(QString(character)));
    }
}

// Characters parents avoid that stay in the list say why in their meaning, and suit only the
// child they do not embarrass.
void ClassicCharactersTest::avoidedCharactersCarryANote_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<SuitedGender>("gender");
    QTest::addColumn<QString>("note");

    QTest::newRow("郁, heard as 忧郁") << u"郁"_s << SuitedGender::Either << u"忧郁"_s;
    QTest::newRow("绿, not for boys") << u"绿"_s << SuitedGender::Women << u"绿帽"_s;
}

void ClassicCharactersTest::avoidedCharactersCarryANote()
{
    QFETCH(QString, character);
    QFETCH(SuitedGender, gender);
    QFETCH(QString, note);
    const char32_t codePoint = character.at(0).unicode();
    QVERIFY(isClassicNameCharacter(codePoint));
    QCOMPARE(suitedGender(codePoint), gender);
    QVERIFY2(gloss(codePoint).contains(note), qPrintable(gloss(codePoint).toString()));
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
    // Characters parents avoid, for what a child is teased with or what the character also says.
    QTest::newRow("始, heard as 屎") << u"始"_s;
    QTest::newRow("浑, as in 浑蛋") << u"浑"_s;
    QTest::newRow("暮, as in 垂暮") << u"暮"_s;
    QTest::newRow("杳, as in 杳无音信") << u"杳"_s;
    QTest::newRow("侯, heard as 猴") << u"侯"_s;
    QTest::newRow("艾, as in 艾滋") << u"艾"_s;
    QTest::newRow("梨, heard as 离") << u"梨"_s;
    QTest::newRow("基, slang") << u"基"_s;
    QTest::newRow("葩, as in 奇葩") << u"葩"_s;
    QTest::newRow("蘼, as in 荼蘼") << u"蘼"_s;
    QTest::newRow("岐, heard as 歧") << u"岐"_s;
    QTest::newRow("肇, as in 肇事") << u"肇"_s;
    QTest::newRow("魄, as in 落魄") << u"魄"_s;
    QTest::newRow("渺, as in 渺小") << u"渺"_s;
    // Characters most parents cannot read.
    QTest::newRow("莪") << u"莪"_s;
    QTest::newRow("缵") << u"缵"_s;
    QTest::newRow("瑳") << u"瑳"_s;
    QTest::newRow("宓") << u"宓"_s;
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
