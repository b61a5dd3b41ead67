#include "classicclauses.h"
#include "classicstests.h"

#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The particles of these tests, as the books' tables have them.
constexpr std::u16string_view testParticles = u"之其以而与于兮";

// The names a line gives, clause by clause, as forEachClause and forEachPick find them (repeats
// kept; classicNames leaves them out). Every letter is fit for a name except those of `unfit`;
// characters that stand apart in the line are joined by "…".
QStringList picksOf(const QString &line, const QString &unfit, int length)
{
    QStringList picks;
    const auto characterId = [&](char32_t character) {
        return unfit.contains(QChar(character)) || QChar::requiresSurrogates(character)
                   ? -1
                   : int(character);
    };
    forEachClause(line, characterId, testParticles,
                  [&](std::span<const ClauseMember> members, QStringView) {
        forEachPick(members, length, [&](const ClausePick &pick, bool adjacent) {
            QString name;
            for (int i = 0; i < length; ++i) {
                if (i > 0 && members[pick[i]].position != members[pick[i - 1]].position + 1)
                    name.append(u'…');
                name.append(QChar(members[pick[i]].character));
            }
            // The flag must say what the places say.
            if (adjacent == name.contains(u'…'))
                name.append(u" (wrong adjacency)"_s);
            picks.append(name);
        });
    });
    return picks;
}

} // namespace

class ClassicClausesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picks_data();
    void picks();
    void placesAreUtf16Units_data();
    void placesAreUtf16Units();
};

// The lines are invented, not taken from the books.
void ClassicClausesTest::picks_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("unfit");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one character, each clause")
        << u"春风，春雨。"_s << QString() << 1 << QStringList{u"春"_s, u"风"_s, u"春"_s, u"雨"_s};
    QTest::newRow("two, each next to the one before")
        << u"春风明月"_s << QString() << 2 << QStringList{u"春风"_s, u"风明"_s, u"明月"_s};
    QTest::newRow("never across punctuation")
        << u"春风，明月；清泉！白云"_s << QString() << 2
        << QStringList{u"春风"_s, u"明月"_s, u"清泉"_s, u"白云"_s};
    QTest::newRow("every mark ends a clause")
        << u"春、风：明“月”清?泉"_s << QString() << 2 << QStringList{};
    QTest::newRow("particles may part them")
        << u"卜云其吉"_s << u"卜其"_s << 2 << QStringList{u"云…吉"_s};
    QTest::newRow("two particles may part them")
        << u"明之月兮"_s << u"之兮"_s << 2 << QStringList{u"明…月"_s};
    QTest::newRow("another unfit character parts them for good")
        << u"明也月"_s << u"也"_s << 2 << QStringList{};
    QTest::newRow("a particle and another unfit character")
        << u"明之也月"_s << u"之也"_s << 2 << QStringList{};
    QTest::newRow("a clause of unfit characters gives nothing")
        << u"之乎者也，明月"_s << u"之乎者也"_s << 2 << QStringList{u"明月"_s};
    QTest::newRow("doubled where the text doubles it")
        << u"依依兰"_s << QString() << 2 << QStringList{u"依依"_s, u"依兰"_s};
    QTest::newRow("not doubled where the text does not")
        << u"月明月"_s << QString() << 2 << QStringList{u"月明"_s, u"明月"_s};
    QTest::newRow("not doubled across a particle")
        << u"月之月"_s << u"之"_s << 2 << QStringList{};
    QTest::newRow("three with a doubled pair")
        << u"青青溪水"_s << QString() << 3 << QStringList{u"青青溪"_s, u"青溪水"_s};
    QTest::newRow("three never split a pair around another")
        << u"云山云水"_s << QString() << 3 << QStringList{u"山云水"_s};
    QTest::newRow("three of a kind where the text triples it")
        << u"萋萋萋"_s << QString() << 3 << QStringList{u"萋萋萋"_s};
    QTest::newRow("a clause shorter than the name")
        << u"春风，明"_s << QString() << 3 << QStringList{};
    QTest::newRow("empty line") << QString() << QString() << 2 << QStringList{};
}

void ClassicClausesTest::picks()
{
    QFETCH(QString, line);
    QFETCH(QString, unfit);
    QFETCH(int, length);
    QFETCH(QStringList, expected);
    QCOMPARE(picksOf(line, unfit, length), expected);
}

void ClassicClausesTest::placesAreUtf16Units_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("places");

    // 𠀀 (U+20000) is a letter of two UTF-16 units; the one after it is at 3.
    QTest::newRow("a character outside the BMP") << u"春𠀀风，月"_s << QList<int>{0, 3, 5};
    // Places are bytes: a character at 256 or beyond cannot give a name, rather than giving one
    // at the wrong place.
    QTest::newRow("the last place a byte holds")
        << QString(254, u'之') + u"春风明"_s << QList<int>{254, 255};
}

void ClassicClausesTest::placesAreUtf16Units()
{
    QFETCH(QString, line);
    QFETCH(QList<int>, places);
    QList<int> found;
    const auto characterId = [](char32_t character) {
        return character == U'之' || QChar::requiresSurrogates(character) ? -1 : 0;
    };
    forEachClause(line, characterId, testParticles,
                  [&](std::span<const ClauseMember> members, QStringView) {
        for (const ClauseMember &member : members)
            found.append(member.position);
    });
    QCOMPARE(found, places);
}

std::unique_ptr<QObject> makeClassicClausesTest()
{
    return std::make_unique<ClassicClausesTest>();
}

#include "tst_classicclauses.moc"
