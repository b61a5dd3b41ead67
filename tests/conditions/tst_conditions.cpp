/*
 * Tests name conditions from input checking to the final draw. conditionProblems must report each
 * bad field with its exact message. poolSpace must size the candidate space by gender, 字辈 and
 * exclusions. searchNames must count and draw only names that pass. brokenCondition is an
 * independent oracle: it rebuilds the full name, reads it with analyseName and checks each switch
 * again. Small spaces are counted by brute force and compared exactly. A larger space checks
 * estimation, and other tests check a sparse space, uniform draws and cancellation. Pool and
 * classic candidates must offer every reviewed name that suits the gender, and unread ones only on
 * request.
 */
#include "candidatespace.h"
#include "characterdata.h"
#include "classiccharacters.h"
#include "classicspace.h"
#include "reviewedclassics.h"
#include "hancharacters.h"
#include "namecheck.h"
#include "nameconditions.h"
#include "nameinsight.h"
#include "namesearch.h"
#include "poolnames.h"
#include "poolspace.h"

#include <QSet>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Joins the text of the first `length` characters. Slots past the length are ignored.
QString givenText(const GivenName &given)
{
    QString text;
    for (int i = 0; i < given.length; ++i)
        text += characterText(given.characters[std::size_t(i)]);
    return text;
}

// What the name is, read the way the tooltips read it: the oracle the draw is checked against.
struct FullName
{
    QString text;
    NameInsight insight;
};

// Passes the surname's length in code points to analyseName: 1 for 王, 2 for 欧阳. Surrounding spaces
// are trimmed first, so they never count.
FullName fullName(const NameConditions &conditions, const GivenName &given)
{
    const QString surname = conditions.surname.trimmed();
    const QString text = surname + givenText(given);
    return {text, analyseName(text, codePointsOf(surname).size())};
}

// Decomposition (NFD) splits a toned vowel into its base and a combining mark. For mā this is a +
// U+0304, giving tone 1. For ǘ it is u + U+0308 + U+0301, and the acute gives tone 2. A character
// with no readings gives an empty string and so tone 0.
int toneOfCharacter(const CharacterInsight &character)
{
    // The tone mark of the first reading; none for the neutral tone.
    const QString reading = character.readings.value(0).normalized(QString::NormalizationForm_D);
    if (reading.contains(QChar(0x0304)))
        return 1;
    if (reading.contains(QChar(0x0301)))
        return 2;
    if (reading.contains(QChar(0x030C)))
        return 3;
    if (reading.contains(QChar(0x0300)))
        return 4;
    return 0;
}

// Every condition, checked again from the insight of the whole name.
QString brokenCondition(const NameConditions &conditions, const GivenName &given)
{
    const FullName name = fullName(conditions, given);
    // Only the first given.length characters are compared; slots past the length are ignored.
    const QList<char32_t> characters(given.characters.begin(),
                                     given.characters.begin() + given.length);
    // The length is checked first; the later checks index characters and the generation place.
    if (given.length != conditions.givenLength)
        return u"length"_s;
    // A zero from generationCharacter means no 字辈 is set. Otherwise the character at
    // generationPlace must be exactly it.
    const char32_t generation = generationCharacter(conditions);
    if (generation != 0 && characters[conditions.generationPlace] != generation)
        return u"字辈"_s;
    // Each character, the 字辈 included, is checked against the exclusions. When only standard
    // characters are allowed, it is also checked against standardLevel, where 0 counts as outside
    // the table.
    for (const char32_t c : characters) {
        if (excludedCharacters(conditions).contains(c))
            return u"排除用字"_s;
        if (conditions.onlyStandard && standardLevel(c) == 0)
            return u"规范汉字"_s;
    }
    // A set drops duplicates, so a smaller set means a repeat: 依依 gives a set of 1 against a list
    // of 2.
    if (conditions.avoidRepeats &&
        QSet<char32_t>(characters.begin(), characters.end()).size() != characters.size())
        return u"叠字"_s;
    // A limit of 0 turns the check off. An unknown stroke count (0) fails like a count over the
    // limit, and the message carries the number found.
    if (conditions.maxGivenStrokes > 0) {
        const int strokes = givenNameStrokes(name.insight);
        if (strokes == 0 || strokes > conditions.maxGivenStrokes)
            return u"笔画 %1"_s.arg(strokes);
    }
    // The first warning whose tier is switched on decides the message. An Exact warning is ignored
    // unless avoidHomophones is set, and a Near one unless avoidNearHomophones is set.
    for (const HomophoneWarning &warning : name.insight.reading.warnings) {
        if (conditions.avoidHomophones && warning.tier == HomophoneTier::Exact)
            return u"谐音 "_s + warning.word;
        if (conditions.avoidNearHomophones && warning.tier == HomophoneTier::Near)
            return u"近音 "_s + warning.word;
    }
    // With the switch on, a name whose grids can't be worked out fails. Of the grids, only person,
    // earth and total are checked.
    if (conditions.avoidBadGrids) {
        if (!name.insight.grids)
            return u"五格不明"_s;
        for (const Grid *grid :
             {&name.insight.grids->person, &name.insight.grids->earth, &name.insight.grids->total})
            if (grid->verdict == Verdict::Bad)
                return u"五格凶"_s;
    }
    // Slides a window of three over the characters of the full name's insight. For a surname and
    // two given characters there is one window; with three given characters there are two. Tone 0
    // never starts a match.
    if (conditions.avoidSameTones) {
        const QList<CharacterInsight> &all = name.insight.characters;
        for (qsizetype i = 0; i + 2 < all.size(); ++i) {
            const int tone = toneOfCharacter(all[i]);
            if (tone != 0 && toneOfCharacter(all[i + 1]) == tone &&
                toneOfCharacter(all[i + 2]) == tone)
                return u"三字同调"_s;
        }
    }
    // An empty string means every condition holds.
    return {};
}

// The baseline for most tests: 王, a two-character name, 伟 and 刚 excluded, and every avoid switch
// on.
NameConditions everyCondition()
{
    NameConditions conditions;
    conditions.surname = u"王"_s;
    conditions.gender = GenderChoice::Either;
    conditions.givenLength = 2;
    conditions.excluded = u"伟、刚"_s;
    conditions.avoidHomophones = true;
    conditions.avoidNearHomophones = true;
    conditions.avoidBadGrids = true;
    conditions.avoidSameTones = true;
    conditions.avoidRepeats = true;
    conditions.onlyStandard = true;
    return conditions;
}

// A small space: the first `size` characters of both pools at every place.
CandidateSpace smallSpace(const NameConditions &conditions, qsizetype size)
{
    // Taking a prefix of the either-gender pool keeps the space small enough to walk name by name.
    return CandidateSpace(placesFor(conditions, poolCharacters(GenderChoice::Either).first(size)));
}

} // namespace

class ConditionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void problems_data();
    void problems();
    void spaceFollowsGenderGenerationAndExclusions_data();
    void spaceFollowsGenderGenerationAndExclusions();
    void drawKeepsEveryCondition_data();
    void drawKeepsEveryCondition();
    void countMatchesBruteForce_data();
    void countMatchesBruteForce();
    void largeSpaceIsEstimated();
    void largeSpaceWhereFewPass();
    void conditionsNoNameMeets();
    void drawIsUniform();
    void cancelledSearchStops();
    void poolNamesAreReviewedUnlessAsked_data();
    void poolNamesAreReviewedUnlessAsked();
    void strokeLimitCountsTodaysStrokes_data();
    void strokeLimitCountsTodaysStrokes();
    void surnameEchoIsNear_data();
    void surnameEchoIsNear();
    void classicNamesKeepEveryCondition_data();
    void classicNamesKeepEveryCondition();
};

void ConditionsTest::problems_data()
{
    QTest::addColumn<NameConditions>("conditions");
    QTest::addColumn<ConditionField>("field");
    QTest::addColumn<QString>("message"); // empty: no problem

    const NameConditions fine = everyCondition();
    QTest::newRow("every condition") << fine << ConditionField::Whole << QString();

    // Rows below change one copy in turn, so each row keeps the earlier changes. The 欧阳 row still
    // has every other field of `fine`.
    NameConditions c = fine;
    c.surname = u"  "_s;
    QTest::newRow("no surname") << c << ConditionField::Surname << u"请填写姓氏。"_s;
    c.surname = u"Wang"_s;
    QTest::newRow("latin surname")
        << c << ConditionField::Surname << u"姓氏只能由汉字组成，不能含有字母、数字或符号。"_s;
    c.surname = u"王1"_s;
    QTest::newRow("digit in surname")
        << c << ConditionField::Surname << u"姓氏只能由汉字组成，不能含有字母、数字或符号。"_s;
    c.surname = u"欧阳明"_s;
    QTest::newRow("surname too long") << c << ConditionField::Surname
                                      << u"姓氏最多两个字（复姓），请检查是否把名字也填了进去。"_s;
    c.surname = u"欧阳"_s;
    QTest::newRow("compound surname") << c << ConditionField::Whole << QString();

    // Starts again from the baseline, so the generation rows don't inherit the surname changes.
    c = fine;
    c.generation = u"A"_s;
    QTest::newRow("latin generation") << c << ConditionField::Generation << u"字辈请填一个汉字。"_s;
    c.generation = u"家国"_s;
    QTest::newRow("two generation characters")
        << c << ConditionField::Generation << u"字辈请填一个汉字。"_s;
    c.generation = u"。"_s;
    QTest::newRow("punctuation as generation")
        << c << ConditionField::Generation << u"字辈请填一个汉字。"_s;
    c.generation = u"伟"_s;
    QTest::newRow("generation excluded")
        << c << ConditionField::Generation << u"字辈「伟」也在排除用字里，请去掉其中一处。"_s;
    c.generation = u"家"_s;
    // With givenLength 2 the places are 0 and 1, so place 2 lies past the name.
    c.generationPlace = 2;
    QTest::newRow("generation past the name")
        << c << ConditionField::Generation << u"字辈的位置超出了名字的字数。"_s;
    c.generation = u"頔"_s; // outside the table of standard characters
    c.generationPlace = 0;
    QTest::newRow("non-standard generation with only standard")
        << c << ConditionField::Generation
        << u"字辈「頔」不在《通用规范汉字表》里，与“只用规范汉字”相抵触。"_s;
    // Turning onlyStandard off removes the conflict, and the same 字辈 gives no problem.
    c.onlyStandard = false;
    QTest::newRow("non-standard generation allowed") << c << ConditionField::Whole << QString();

    // No name can hold a 字辈 of more strokes than the whole given name may have.
    c = fine;
    c.generation = u"馨"_s; // 20 strokes
    c.maxGivenStrokes = 19;
    QTest::newRow("generation over the stroke limit")
        << c << ConditionField::Generation
        << u"字辈「馨」一个字就有 20 画，超过了名字笔画的上限。"_s;
    // The limit is inclusive: 20 strokes at a limit of 20 pass, and a limit of 0 means no limit.
    c.maxGivenStrokes = 20;
    QTest::newRow("generation at the stroke limit") << c << ConditionField::Whole << QString();
    c.maxGivenStrokes = 0;
    QTest::newRow("generation, no stroke limit") << c << ConditionField::Whole << QString();
    // Today's count, not the Kangxi one: 远 is 7 strokes (Kangxi 17).
    c.generation = u"远"_s;
    // At the Kangxi count this 字辈 would exceed a limit of 10.
    c.maxGivenStrokes = 10;
    QTest::newRow("generation counted as written today") << c << ConditionField::Whole << QString();

    c = fine;
    // Spaces, the ideographic comma and the ASCII comma all separate exclusions.
    c.excluded = u"伟 刚，强,明"_s;
    QTest::newRow("separators between exclusions") << c << ConditionField::Whole << QString();
    c.excluded = u"伟a"_s;
    QTest::newRow("latin in exclusions")
        << c << ConditionField::Excluded
        << u"排除用字只能填汉字，字与字之间可以用空格或顿号隔开。"_s;
}

void ConditionsTest::problems()
{
    QFETCH(NameConditions, conditions);
    QFETCH(ConditionField, field);
    QFETCH(QString, message);
    const QList<ConditionProblem> problems = conditionProblems(conditions);
    // An empty expected message means no problem at all. Otherwise exactly one problem, with this
    // field and text.
    if (message.isEmpty()) {
        QCOMPARE(problems, QList<ConditionProblem>());
    } else {
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems.front().field, field);
        QCOMPARE(problems.front().message, message);
    }
}

void ConditionsTest::spaceFollowsGenderGenerationAndExclusions_data()
{
    QTest::addColumn<GenderChoice>("gender");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("generation");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("excluded");
    QTest::addColumn<qint64>("size");

    // The pools hold 150 and 155 distinct characters, 4 of them in both.
    QTest::newRow("girl, one") << GenderChoice::Girl << 1 << QString() << 0 << QString() << 150LL;
    // Either gender takes both pools without repeats: 150 + 155 − 4 = 301.
    QTest::newRow("boy, one") << GenderChoice::Boy << 1 << QString() << 0 << QString() << 155LL;
    QTest::newRow("either, one") << GenderChoice::Either << 1 << QString() << 0 << QString()
                                 << 301LL;
    QTest::newRow("boy, two") << GenderChoice::Boy << 2 << QString() << 0 << QString()
                              << 155LL * 155;
    QTest::newRow("either, three")
        << GenderChoice::Either << 3 << QString() << 0 << QString() << 301LL * 301 * 301;
    // The 字辈 fixes one place, leaving 155 choices at the other, whichever place it takes.
    QTest::newRow("generation first")
        << GenderChoice::Boy << 2 << u"家"_s << 0 << QString() << 155LL;
    QTest::newRow("generation second")
        << GenderChoice::Boy << 2 << u"家"_s << 1 << QString() << 155LL;
    QTest::newRow("generation third of three")
        << GenderChoice::Girl << 3 << u"思"_s << 2 << QString() << 150LL * 150;
    // All three excluded characters are in the boy pool: (155 − 3)² = 152².
    QTest::newRow("exclusions") << GenderChoice::Boy << 2 << QString() << 0 << u"伟 刚 强"_s
                                << 152LL * 152;
    QTest::newRow("exclusion not in the pool")
        << GenderChoice::Boy << 1 << QString() << 0 << u"婷"_s << 155LL;
    // 伟 fills place 1, and excluding 刚 leaves 154 for place 0.
    QTest::newRow("generation among the exclusions' neighbours")
        << GenderChoice::Boy << 2 << u"伟"_s << 1 << u"刚"_s << 154LL;
}

void ConditionsTest::spaceFollowsGenderGenerationAndExclusions()
{
    QFETCH(GenderChoice, gender);
    QFETCH(int, length);
    QFETCH(QString, generation);
    QFETCH(int, place);
    QFETCH(QString, excluded);
    QFETCH(qint64, size);
    NameConditions conditions;
    conditions.surname = u"陈"_s;
    conditions.gender = gender;
    conditions.givenLength = length;
    conditions.generation = generation;
    conditions.generationPlace = place;
    conditions.excluded = excluded;
    const CandidateSpace space = poolSpace(conditions);
    QCOMPARE(space.size(), size);

    const QList<char32_t> pool = poolCharacters(gender);
    // Samples the first, middle and last index rather than walking the whole space.
    for (const qint64 index : {qint64(0), size / 2, size - 1}) {
        const GivenName given = space.at(index);
        QCOMPARE(given.length, length);
        for (int i = 0; i < length; ++i) {
            const char32_t c = given.characters[std::size_t(i)];
            // The 字辈 place must hold exactly the 字辈. Every other place must hold a pool character
            // that the exclusion text doesn't contain.
            if (!generation.isEmpty() && i == place)
                QCOMPARE(characterText(c), generation);
            else
                QVERIFY(pool.contains(c) && !excluded.contains(characterText(c)));
        }
    }
}

void ConditionsTest::drawKeepsEveryCondition_data()
{
    QTest::addColumn<NameConditions>("conditions");

    // Each row starts from 杨 with either gender, then applies its own change.
    const auto with = [](const std::function<void(NameConditions &)> &set) {
        NameConditions conditions;
        conditions.surname = u"杨"_s;
        conditions.gender = GenderChoice::Either;
        set(conditions);
        return conditions;
    };
    QTest::newRow("none") << with([](NameConditions &) {});
    QTest::newRow("homophones") << with([](NameConditions &c) { c.avoidHomophones = true; });
    QTest::newRow("near homophones")
        << with([](NameConditions &c) { c.avoidNearHomophones = true; });
    QTest::newRow("bad grids") << with([](NameConditions &c) { c.avoidBadGrids = true; });
    QTest::newRow("same tones, three characters")
        << with([](NameConditions &c) { c.avoidSameTones = true; });
    QTest::newRow("same tones, four characters") << with([](NameConditions &c) {
        c.avoidSameTones = true;
        c.givenLength = 3;
        c.generation = u"家"_s;
    });
    QTest::newRow("repeats") << with([](NameConditions &c) { c.avoidRepeats = true; });
    QTest::newRow("only standard") << with([](NameConditions &c) { c.onlyStandard = true; });
    QTest::newRow("exclusions") << with([](NameConditions &c) { c.excluded = u"伟 薇 维"_s; });
    QTest::newRow("strokes") << with([](NameConditions &c) { c.maxGivenStrokes = 12; });
    QTest::newRow("strokes, three characters, generation") << with([](NameConditions &c) {
        c.maxGivenStrokes = 20;
        c.givenLength = 3;
        c.generation = u"思"_s;
        c.generationPlace = 1;
    });
    for (int place = 0; place < 3; ++place) {
        // One row for each place the 字辈 can take in a three-character name.
        QTest::addRow("generation in place %d of 3", place + 1) << with([place](NameConditions &c) {
            c.givenLength = 3;
            c.generation = u"思"_s;
            c.generationPlace = place;
        });
    }
    QTest::newRow("one character") << with([](NameConditions &c) {
        c.givenLength = 1;
        c.avoidBadGrids = true;
        c.avoidHomophones = true;
    });
    // Lambdas called on the spot build variants of the baseline.
    QTest::newRow("compound surname, every switch") << [] {
        NameConditions c = everyCondition();
        c.surname = u"欧阳"_s;
        return c;
    }();
    QTest::newRow("every condition") << everyCondition();
    QTest::newRow("every condition, three characters, generation") << [] {
        NameConditions c = everyCondition();
        c.givenLength = 3;
        c.generation = u"家"_s;
        c.generationPlace = 1;
        return c;
    }();
    QTest::newRow("every condition, three free characters") << [] {
        NameConditions c = everyCondition();
        c.givenLength = 3;
        return c;
    }();
}

void ConditionsTest::drawKeepsEveryCondition()
{
    QFETCH(NameConditions, conditions);
    // Rows with a problem would test nothing, so every row must be a valid set of conditions.
    QVERIFY(conditionProblems(conditions).isEmpty());
    const CandidateSpace space = poolSpace(conditions);
    const NameCheck check(conditions);
    SearchProgress progress;
    // Asks for 300 names with seed 7. Fewer come back only when fewer pass.
    const SearchOutcome outcome = searchNames(space, check, 300, 7, progress);
    QVERIFY(!outcome.cancelled);
    // The draw size must equal 300 or the count, whichever is smaller.
    QCOMPARE(outcome.drawn.size(), qMin<qint64>(300, outcome.count.count));
    QSet<QString> seen;
    for (const GivenName &given : outcome.drawn) {
        const QString text = givenText(given);
        QVERIFY2(!seen.contains(text), qPrintable(u"drawn twice: "_s + text));
        seen.insert(text);
        const QString broken = brokenCondition(conditions, given);
        // Each drawn name is checked again by the oracle, not by NameCheck.
        QVERIFY2(broken.isEmpty(), qPrintable(conditions.surname + text + u": "_s + broken));
    }
}

void ConditionsTest::countMatchesBruteForce_data()
{
    QTest::addColumn<NameConditions>("conditions");
    QTest::addColumn<qsizetype>("poolSize");

    NameConditions c = everyCondition();
    // 60 characters at two places keeps the brute-force walk short; three-character rows use 40.
    QTest::newRow("every condition, two characters") << c << qsizetype(60);
    c.surname = u"吴"_s;
    QTest::newRow("吴, every condition") << c << qsizetype(60);
    c.avoidNearHomophones = false;
    c.avoidRepeats = false;
    QTest::newRow("吴, red marks only, repeats allowed") << c << qsizetype(60);
    c.givenLength = 3;
    c.generation = u"家"_s;
    c.generationPlace = 2;
    QTest::newRow("三字, generation last") << c << qsizetype(40);
    c.givenLength = 1;
    c.generation.clear();
    // 301 is the whole either-gender pool, so every one-character name is walked.
    QTest::newRow("one character") << c << qsizetype(301);

    c = everyCondition();
    c.maxGivenStrokes = 15;
    QTest::newRow("strokes, two characters") << c << qsizetype(60);
    // Exclusions and onlyStandard stay on from the baseline; only the stroke limit is added.
    c.avoidBadGrids = c.avoidHomophones = c.avoidNearHomophones = false;
    c.avoidSameTones = c.avoidRepeats = false;
    QTest::newRow("strokes alone") << c << qsizetype(60);
    c.givenLength = 3;
    c.generation = u"家"_s; // 10 strokes
    c.generationPlace = 0;
    // With 家 at 10 strokes, the two other characters share the remaining 12.
    c.maxGivenStrokes = 22;
    QTest::newRow("strokes, 三字, generation first") << c << qsizetype(40);
    c.givenLength = 1;
    c.generation.clear();
    c.maxGivenStrokes = 8;
    QTest::newRow("strokes, one character") << c << qsizetype(301);
}

void ConditionsTest::countMatchesBruteForce()
{
    QFETCH(NameConditions, conditions);
    QFETCH(qsizetype, poolSize);
    const CandidateSpace space = smallSpace(conditions, poolSize);
    qint64 expected = 0;
    for (qint64 i = 0; i < space.size(); ++i)
        expected += brokenCondition(conditions, space.at(i)).isEmpty() ? 1 : 0;

    SearchProgress progress;
    // Wanting 0 names means the search only counts.
    const NameCount count = searchNames(space, NameCheck(conditions), 0, 1, progress).count;
    QCOMPARE(count, (NameCount{expected, false}));
    // A count of 0 or of the whole space would show nothing about the filtering.
    QVERIFY(expected > 0 && expected < space.size());
    // Progress must reach the space size, so every candidate was visited.
    QCOMPARE(progress.done.load(), space.size());
}

void ConditionsTest::largeSpaceIsEstimated()
{
    // 74 characters at three places: just over the limit of an exact count, small enough to
    // count by brute force here.
    NameConditions conditions = everyCondition();
    conditions.givenLength = 3;
    // 74³ = 405,224 names.
    const CandidateSpace space = smallSpace(conditions, 74);
    QVERIFY(space.size() > exactCountLimit);
    const NameCheck check(conditions);
    qint64 exact = 0;
    for (qint64 i = 0; i < space.size(); ++i)
        exact += check.accepts(space.at(i)) ? 1 : 0;

    SearchProgress progress;
    const NameCount count = searchNames(space, check, 0, 3, progress).count;
    // The count must be flagged as estimated. The next check allows an error below size/50: 8,104
    // names for 405,224.
    QVERIFY(count.estimated);
    // A sample of 40,000 puts the share within a percent or so of the truth.
    QVERIFY2(std::abs(count.count - exact) < space.size() / 50,
             qPrintable(u"%1 estimated, %2 exact"_s.arg(count.count).arg(exact)));

    // Even with an estimated count, each of the 50 drawn names must pass.
    const SearchOutcome outcome = searchNames(space, check, 50, 5, progress);
    QVERIFY(outcome.count.estimated);
    QCOMPARE(outcome.drawn.size(), 50);
    for (const GivenName &given : outcome.drawn)
        QVERIFY(check.accepts(given));

    // So many wanted that the draw would try every candidate: the space is walked once instead,
    // and counted exactly.
    const SearchOutcome whole = searchNames(space, check, 1000, 5, progress);
    // The whole-space walk gives the exact count with estimated false, and still 1000 names.
    QCOMPARE(whole.count, (NameCount{exact, false}));
    QCOMPARE(whole.drawn.size(), 1000);
}

void ConditionsTest::largeSpaceWhereFewPass()
{
    // Some 490,000 names just over what is counted name by name, all but five with a doubled
    // character: more are wanted than pass, and the draw ends with the five.
    std::vector<GivenName> names;
    const auto character = [](int i) {
        // Consecutive code points upward from U+4E00, 700 of them.
        return char32_t(0x4E00 + i);
    };
    // 700 × 700 = 490,000 names, each with its first character doubled. The five added below bring
    // it to 490,005.
    for (int first = 0; first < 700; ++first) {
        for (int last = 0; last < 700; ++last)
            names.push_back({{character(first), character(first), character(last)}, 3});
    }
    // Names i, i+1, i+2 have three different characters, so these five pass avoidRepeats.
    for (int i = 0; i < 5; ++i)
        names.push_back({{character(i), character(i + 1), character(i + 2)}, 3});
    const CandidateSpace space(std::move(names));
    NameConditions conditions;
    conditions.surname = u"陈"_s;
    conditions.givenLength = 3;
    conditions.avoidRepeats = true;

    SearchProgress progress;
    const SearchOutcome outcome = searchNames(space, NameCheck(conditions), 1000, 2, progress);
    // More are wanted than pass, so the count is exact at 5 and the draw returns all five.
    QCOMPARE(outcome.count, (NameCount{5, false}));
    QCOMPARE(outcome.drawn.size(), 5);
}

void ConditionsTest::conditionsNoNameMeets()
{
    // With 字辈 as the one character, the name is fixed; 杨伟 sounds like 阳痿.
    NameConditions conditions;
    conditions.surname = u"杨"_s;
    conditions.givenLength = 1;
    // A one-character name whose single place is the 字辈 leaves a space of exactly one name.
    conditions.generation = u"伟"_s;
    conditions.avoidHomophones = true;
    SearchProgress progress;
    const SearchOutcome outcome =
        searchNames(poolSpace(conditions), NameCheck(conditions), 10, 1, progress);
    QCOMPARE(outcome.count, (NameCount{0, false}));
    QVERIFY(outcome.drawn.isEmpty());

    // Every pool character excluded leaves nothing to draw from.
    conditions.generation.clear();
    // The boy pool's characters are appended with no separator between them.
    for (const char32_t c : poolCharacters(GenderChoice::Boy))
        conditions.excluded += characterText(c);
    // Nothing is left to draw from, and searching an empty space draws nothing.
    QVERIFY(poolSpace(conditions).isEmpty());
    QVERIFY(
        searchNames(poolSpace(conditions), NameCheck(conditions), 10, 1, progress).drawn.isEmpty());
}

void ConditionsTest::drawIsUniform()
{
    // One name at a time from ten, ten thousand times: each about a thousand times.
    NameConditions conditions;
    conditions.surname = u"陈"_s;
    conditions.givenLength = 1;
    // One place and ten characters give ten candidate names.
    const CandidateSpace space = smallSpace(conditions, 10);
    const NameCheck check(conditions);
    QHash<QString, int> times;
    // Each seed draws one name. With ten names, the expected count is 1000 each.
    for (std::uint64_t seed = 1; seed <= 10'000; ++seed) {
        SearchProgress progress;
        const QList<GivenName> drawn = searchNames(space, check, 1, seed, progress).drawn;
        QCOMPARE(drawn.size(), 1);
        ++times[givenText(drawn.front())];
    }
    // All ten must appear, each within 850 to 1150 times.
    QCOMPARE(times.size(), 10);
    for (auto it = times.cbegin(); it != times.cend(); ++it)
        QVERIFY2(it.value() > 850 && it.value() < 1150,
                 qPrintable(u"%1 drawn %2 times"_s.arg(it.key()).arg(it.value())));
}

void ConditionsTest::cancelledSearchStops()
{
    NameConditions conditions = everyCondition();
    conditions.givenLength = 3;
    SearchProgress progress;
    // Cancelled before the call: the outcome must say so and carry no names.
    progress.cancelled = true;
    const SearchOutcome outcome =
        searchNames(poolSpace(conditions), NameCheck(conditions), 10, 1, progress);
    QVERIFY(outcome.cancelled);
    QVERIFY(outcome.drawn.isEmpty());
}

void ConditionsTest::poolNamesAreReviewedUnlessAsked_data()
{
    QTest::addColumn<GenderChoice>("gender");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("unread");
    QTest::newRow("girl") << GenderChoice::Girl << 2 << false;
    QTest::newRow("boy") << GenderChoice::Boy << 2 << false;
    QTest::newRow("either, one character") << GenderChoice::Either << 1 << false;
    QTest::newRow("girl, unread too") << GenderChoice::Girl << 2 << true;
    QTest::newRow("boy, one character, unread too") << GenderChoice::Boy << 1 << true;
}

// The 字库 source offers the reviewed names that suit the gender, each with its 寓意; the
// combinations nobody has read come only when asked for, without a 寓意, and never in place of a
// reviewed name.
void ConditionsTest::poolNamesAreReviewedUnlessAsked()
{
    QFETCH(GenderChoice, gender);
    QFETCH(int, length);
    QFETCH(bool, unread);
    NameConditions conditions;
    conditions.surname = u"陈"_s;
    conditions.gender = gender;
    conditions.givenLength = length;
    conditions.includeUnreviewed = unread;
    const PoolCandidates candidates = poolCandidates(conditions);

    QSet<QString> reviewed;
    for (const PoolName &name : reviewedPoolNames(length)) {
        // Girl drops names read for men, Boy drops names read for women, and either keeps all.
        const bool suits = !(gender == GenderChoice::Girl && name.gender == PoolNameGender::Men) &&
                           !(gender == GenderChoice::Boy && name.gender == PoolNameGender::Women);
        if (suits)
            reviewed.insert(QString::fromUcs4(name.characters.data(), name.length));
    }
    QVERIFY(!reviewed.isEmpty());
    const CandidateSpace every = poolSpace(conditions);
    QSet<QString> offered;
    qsizetype unreadOffered = 0;
    // Walks every candidate. Each text must appear once, and its 寓意 is looked up by its origin.
    for (qint64 i = 0; i < candidates.space.size(); ++i) {
        const GivenName given = candidates.space.at(i);
        const QString text = givenText(given);
        QVERIFY2(!offered.contains(text), qPrintable(text + u" twice"_s));
        offered.insert(text);
        const QString meaning = candidates.meanings.value(given.origin);
        // A reviewed name must carry its own 寓意. Any other name may appear only when unread ones
        // were asked for, and must carry none.
        if (reviewed.contains(text)) {
            QCOMPARE(meaning, poolNameMeaning(text));
            QVERIFY(!meaning.isEmpty());
        } else {
            QVERIFY2(unread, qPrintable(text));
            QVERIFY(meaning.isEmpty());
            ++unreadOffered;
        }
    }
    // Every suitable reviewed name must be offered.
    QCOMPARE(QSet<QString>(offered).intersect(reviewed), reviewed);
    // Unread names appear exactly when includeUnreviewed is set.
    QCOMPARE(unreadOffered > 0, unread);
    if (unread)
        QCOMPARE(offered.size(), QSet<QString>(offered).unite(reviewed).size());
    // The offer can't exceed the pool combinations plus the reviewed names.
    QVERIFY(offered.size() <= every.size() + reviewed.size());
}

void ConditionsTest::strokeLimitCountsTodaysStrokes_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("accepted");
    // The given name's strokes as a child writes them, all characters together; the surname's
    // never count.
    QTest::newRow("远 7 at 7, though Kangxi counts 17") << u"远"_s << 7 << true;
    QTest::newRow("远 7 over 6") << u"远"_s << 6 << false;
    QTest::newRow("思彤 16 at 16") << u"思彤"_s << 16 << true;
    QTest::newRow("思彤 16 over 15") << u"思彤"_s << 15 << false;
    QTest::newRow("子涵轩 21 at 21") << u"子涵轩"_s << 21 << true;
    QTest::newRow("子涵轩 21 over 20") << u"子涵轩"_s << 20 << false;
    QTest::newRow("no limit, 鑫馨 44") << u"鑫馨"_s << 0 << true;
}

void ConditionsTest::strokeLimitCountsTodaysStrokes()
{
    QFETCH(QString, given);
    QFETCH(int, limit);
    QFETCH(bool, accepted);
    const QList<char32_t> characters = codePointsOf(given);
    NameConditions conditions;
    // 陈's strokes never count toward the limit.
    conditions.surname = u"陈"_s; // 7 strokes, Kangxi 16
    conditions.givenLength = int(characters.size());
    conditions.maxGivenStrokes = limit;
    // The third field is the origin, unused here.
    GivenName name{{}, conditions.givenLength, 0};
    std::copy(characters.begin(), characters.end(), name.characters.begin());
    // NameCheck and the oracle must agree on each row.
    QCOMPARE(NameCheck(conditions).accepts(name), accepted);
    QCOMPARE(brokenCondition(conditions, name).isEmpty(), accepted);
}

void ConditionsTest::surnameEchoIsNear_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("echoes");
    QTest::newRow("陈辰") << u"陈"_s << u"辰"_s << true;
    QTest::newRow("张章") << u"张"_s << u"章"_s << true;
    QTest::newRow("陈晨") << u"陈"_s << u"晨"_s << true;
    QTest::newRow("程成") << u"程"_s << u"成"_s << true;
    QTest::newRow("陈思") << u"陈"_s << u"思"_s << false;
}

// 避开近音 leaves out a given name that says the surname again; 避开谐音 alone keeps it.
void ConditionsTest::surnameEchoIsNear()
{
    QFETCH(QString, surname);
    QFETCH(QString, given);
    QFETCH(bool, echoes);
    NameConditions conditions;
    conditions.surname = surname;
    conditions.givenLength = 1;
    conditions.avoidHomophones = true;
    const GivenName name{{given.toUcs4().front(), 0, 0}, 1, 0};
    // With only the exact-homophone switch, every row passes, echo or not.
    QVERIFY(NameCheck(conditions).accepts(name));
    conditions.avoidNearHomophones = true;
    // Turning on near homophones rejects exactly the names that echo the surname.
    QCOMPARE(NameCheck(conditions).accepts(name), !echoes);
    QCOMPARE(brokenCondition(conditions, name).isEmpty(), !echoes);
}

void ConditionsTest::classicNamesKeepEveryCondition_data()
{
    QTest::addColumn<NameConditions>("conditions");

    // Each row starts from 李 with the chosen books and gender, then applies its own change.
    const auto with = [](ClassicBooks books, GenderChoice gender,
                         const std::function<void(NameConditions &)> &set) {
        NameConditions conditions;
        conditions.surname = u"李"_s;
        conditions.books = books;
        conditions.gender = gender;
        set(conditions);
        return conditions;
    };
    const ClassicBooks shijing{ClassicBook::Shijing};
    // Shared by the rows that also want names nobody has read.
    const auto unread = [](NameConditions &c) { c.includeUnreviewed = true; };
    QTest::newRow("诗经, girl") << with(shijing, GenderChoice::Girl, [](NameConditions &) {});
    QTest::newRow("诗经, boy") << with(shijing, GenderChoice::Boy, [](NameConditions &) {});
    QTest::newRow("诗经, girl, unread too") << with(shijing, GenderChoice::Girl, unread);
    QTest::newRow("all four, either") << with(ClassicBooks::all(), GenderChoice::Either,
                                              [](NameConditions &) {});
    QTest::newRow("all four, either, strokes, unread too")
        << with(ClassicBooks::all(), GenderChoice::Either, [](NameConditions &c) {
               c.maxGivenStrokes = 14;
               c.includeUnreviewed = true;
           });
    QTest::newRow("楚辞 and 宋词, either, one character, unread too")
        << with({ClassicBook::Chuci, ClassicBook::Songci}, GenderChoice::Either,
                [](NameConditions &c) {
                    c.givenLength = 1;
                    c.includeUnreviewed = true;
                });
    QTest::newRow("诗经, 字辈 first, unread too")
        << with(shijing, GenderChoice::Either, [](NameConditions &c) {
               c.generation = u"子"_s;
               c.includeUnreviewed = true;
           });
    QTest::newRow("all four, 字辈 second, every switch")
        << with(ClassicBooks::all(), GenderChoice::Boy, [](NameConditions &c) {
               c.generation = u"明"_s;
               c.generationPlace = 1;
               c.avoidHomophones = c.avoidNearHomophones = c.avoidBadGrids = true;
               c.avoidSameTones = c.avoidRepeats = true;
           });
    QTest::newRow("all four, three characters, every condition, unread too")
        << with(ClassicBooks::all(), GenderChoice::Girl, [](NameConditions &c) {
               c.givenLength = 3;
               c.excluded = u"兰 月"_s;
               c.avoidHomophones = c.avoidNearHomophones = c.avoidBadGrids = true;
               c.avoidSameTones = c.avoidRepeats = c.onlyStandard = true;
               c.includeUnreviewed = true;
           });
}

// The count and the draw against every name the collection and the rules give, checked one by
// one from the whole name: a reviewed name by the gender it was read for, a name nobody has read
// only when asked for, by the gender of each character, and never in place of a reviewed one.
void ConditionsTest::classicNamesKeepEveryCondition()
{
    QFETCH(NameConditions, conditions);
    QVERIFY(conditionProblems(conditions).isEmpty());
    const ClassicCandidates candidates = classicCandidates(conditions);
    const NameCheck check(conditions);
    // Either gender allows everything. Otherwise only the opposite gender's names are refused; a
    // name with no gender passes.
    const auto allowed = [&](SuitedGender gender) {
        return !((conditions.gender == GenderChoice::Boy && gender == SuitedGender::Women) ||
                 (conditions.gender == GenderChoice::Girl && gender == SuitedGender::Men));
    };

    QSet<QString> expected;
    QSet<QString> reviewed;
    // `reviewed` holds every reviewed text, whatever its gender, so an unread name can never stand
    // in for one.
    for (const ClassicName &name :
         reviewedClassicNames(conditions.books, conditions.givenLength)) {
        const GivenName given{name.characters, name.length, 0};
        reviewed.insert(givenText(given));
        if (allowed(reviewedGender(name)) && brokenCondition(conditions, given).isEmpty())
            expected.insert(givenText(given));
    }
    QSet<QString> unread;
    if (conditions.includeUnreviewed) {
        // An unread name needs each of its characters to suit the gender. The 字辈 place is skipped,
        // since the user fixed it.
        for (const ClassicName &name : classicNames(conditions.books, conditions.givenLength)) {
            const GivenName given{name.characters, name.length, 0};
            bool suits = true;
            for (int i = 0; i < name.length; ++i) {
                const bool generationHere =
                    !conditions.generation.isEmpty() && i == conditions.generationPlace;
                if (!generationHere && !allowed(suitedGender(name.characters[std::size_t(i)])))
                    suits = false;
            }
            if (suits && !reviewed.contains(givenText(given)) &&
                brokenCondition(conditions, given).isEmpty())
                unread.insert(givenText(given));
        }
        // Every row that asks for unread names must actually find some.
        QVERIFY(!unread.isEmpty());
    }
    expected += unread;
    QVERIFY(!expected.isEmpty());

    SearchProgress progress;
    // Asks for 200 names with seed 11. The count must be exact and equal to the oracle's set.
    const SearchOutcome outcome = searchNames(candidates.space, check, 200, 11, progress);
    QCOMPARE(outcome.count, (NameCount{expected.size(), false}));
    QCOMPARE(outcome.drawn.size(), qMin<qsizetype>(200, expected.size()));
    QSet<QString> seen;
    for (const GivenName &given : outcome.drawn) {
        const QString text = givenText(given);
        QVERIFY2(expected.contains(text), qPrintable(text));
        QVERIFY2(!seen.contains(text), qPrintable(u"drawn twice: "_s + text));
        seen.insert(text);
        // The origin indexes candidates.names, and that name rebuilt must equal the drawn one.
        const ClassicName &name = candidates.names.at(given.origin);
        QCOMPARE(GivenName({name.characters, name.length, given.origin}), given);
        // A name nobody has read is one of those asked for, and says so: it has no 寓意.
        QCOMPARE(name.reviewed < 0, unread.contains(text));
        // Having no 寓意 must mean exactly that nobody has read the name.
        QCOMPARE(meaningOf(name).isEmpty(), name.reviewed < 0);
    }
}

// Builds this file into its own test program, running ConditionsTest without a GUI application.
QTEST_GUILESS_MAIN(ConditionsTest)
#include "tst_conditions.moc"
