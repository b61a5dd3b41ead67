/*
 * Checks the names that classicNames draws from the four books, and where sourceOf says each one
 * stands. Every name of length one to three is checked against its source line by faultOf, which
 * applies the rules again from the line and the marks alone. The tests also check that names are
 * unique and ordered by line and positions, and that each book alone adds up to all four together.
 * Further rows give expected sources for chosen names, names that must not appear, and empty
 * results for no books, a bad length or an unknown line.
 */
#include "classiccharacters.h"
#include "classicnames.h"
#include "classicsource.h"
#include "classicstests.h"

#include <QSet>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// Declaring these as metatypes lets QTest hold ClassicBook and ClassicBooks in data columns and
// read them back with QFETCH.
Q_DECLARE_METATYPE(ClassicBook)
Q_DECLARE_METATYPE(ClassicBooks)

namespace {

// Each character becomes exactly one QChar, so the text has name.length UTF-16 units and can be
// compared with the query string unit by unit.
QString textOf(const ClassicName &name)
{
    QString text;
    for (int i = 0; i < name.length; ++i)
        text.append(QChar(name.characters[i]));
    return text;
}

// The name of that text the books give, or one of length 0 when they give none.
ClassicName findName(ClassicBooks books, const QString &text)
{
    // Only names of the query's length are asked for, so a shorter or longer match can never turn
    // up. The first match in the order classicNames returns is the one kept.
    for (const ClassicName &name : classicNames(books, int(text.size()))) {
        if (textOf(name) == text)
            return name;
    }
    // noNameFromAClauseOfGrief relies on textOf giving an empty string for this default name.
    return {};
}

// Why the name breaks the rules of its source, or empty when it keeps them.
QString faultOf(const ClassicName &name, const ClassicSource &source)
{
    // The loop below reads marks[i] for every i below name.length, so the counts must agree before
    // anything is indexed.
    if (source.marks.size() != name.length)
        return u"marks do not match the name"_s;
    for (int i = 0; i < name.length; ++i) {
        // A mark must index a unit of the line, and that unit must equal the name's character
        // there.
        const int mark = source.marks[i];
        if (mark < 0 || mark >= source.line.size() ||
            source.line[mark].unicode() != name.characters[i])
            return u"the line does not hold the name at its marks"_s;
        // Marks must strictly increase, so a character can't be counted twice or read backwards.
        if (i > 0 && mark <= source.marks[i - 1])
            return u"marks out of order"_s;
        if (!isClassicNameCharacter(name.characters[i]))
            return u"a character no name may hold"_s;
        // A repeated character counts only when its two marks are next to each other. In 依依兰 the
        // marks 0 and 1 pass; in 月之月 the marks 0 and 2 fail.
        if (i > 0 && name.characters[i] == name.characters[i - 1] &&
            mark != source.marks[i - 1] + 1)
            return u"a doubled character the text does not double"_s;
        // Scans the units between the previous mark and this one. For the first character the
        // range starts at its own mark, so it is empty. In 卜云其吉, the name 云吉 has marks 1 and 3,
        // and unit 2 holds 其, a particle, so it passes.
        for (int at = i > 0 ? source.marks[i - 1] + 1 : mark; at < mark; ++at) {
            if (!u"之其以而与于兮"_s.contains(source.line[at]))
                return u"more than particles between its characters"_s;
        }
    }
    // Particles are letters, so a span parted only by them passes. Any punctuation between the
    // first and last mark means the name spans two clauses.
    for (int at = source.marks.front(); at <= source.marks.back(); ++at) {
        if (!source.line[at].isLetter())
            return u"the name reaches across punctuation"_s;
    }
    // Both the ASCII and the full-width opening parenthesis disqualify the whole line.
    if (source.line.contains(u'(') || source.line.contains(u'（'))
        return u"the line keeps an editor's note"_s;
    // The author is not required; the 诗经 rows expect an empty one.
    if (source.place.isEmpty() || source.title.isEmpty() || source.bookName.isEmpty())
        return u"the source is incomplete"_s;
    return {};
}

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name without that suffix.
class ClassicNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyNameKeepsTheRules_data();
    void everyNameKeepsTheRules();
    void booksGiveTheirOwnNames_data();
    void booksGiveTheirOwnNames();
    void knownSources_data();
    void knownSources();
    void noNameFromAClauseOfGrief_data();
    void noNameFromAClauseOfGrief();
    void nothingToGive();
};

void ClassicNamesTest::everyNameKeepsTheRules_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

// Every name of the four books: from one clause of its line, its characters parted by particles
// at most, each once, in the order of the books and their text; none a reviewed name.
void ClassicNamesTest::everyNameKeepsTheRules()
{
    QFETCH(int, length);
    // The bound of 1000 makes sure a table that is empty or cut short can't pass the loop
    // trivially.
    const std::vector<ClassicName> names = classicNames(ClassicBooks::all(), length);
    QVERIFY(names.size() > 1000);
    QSet<QString> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ClassicName &name = names[i];
        const QString text = textOf(name);
        QCOMPARE(name.length, length);
        // Names straight from the books carry -1 here; only the reviewed collection gives a real
        // index.
        QCOMPARE(name.reviewed, -1);
        // Uniqueness is by text across all four books, so a name that two books hold must come out
        // once.
        QVERIFY2(!seen.contains(text), qPrintable(text + u" twice"_s));
        seen.insert(text);
        const QString fault = faultOf(name, sourceOf(name));
        QVERIFY2(fault.isEmpty(), qPrintable(text + u": "_s + fault));
        if (i > 0) {
            const ClassicName &before = names[i - 1];
            // Comparing the pair (line, positions) keeps names in the order of the tables. Because
            // the comparison is strict, two names at the same place also fail.
            QVERIFY2(std::pair(before.line, before.positions) <
                         std::pair(name.line, name.positions),
                     qPrintable(text + u" out of order"_s));
        }
    }
}

void ClassicNamesTest::booksGiveTheirOwnNames_data()
{
    // The same three lengths are reused, one row each.
    everyNameKeepsTheRules_data();
}

// Each book alone gives names of its own lines; together they give the names of all of them,
// each once.
void ClassicNamesTest::booksGiveTheirOwnNames()
{
    QFETCH(int, length);
    QSet<QString> ofBooks;
    for (const ClassicBook book : allClassicBooks) {
        const std::vector<ClassicName> names = classicNames({book}, length);
        QVERIFY(!names.empty());
        for (const ClassicName &name : names) {
            // Asked for one book, every name must trace back to a line of that book.
            QCOMPARE(sourceOf(name).book, book);
            ofBooks.insert(textOf(name));
        }
    }
    QSet<QString> together;
    for (const ClassicName &name : classicNames(ClassicBooks::all(), length))
        together.insert(textOf(name));
    // Equal sets mean choosing the books together neither loses a name one of them gives nor adds
    // one none of them gives.
    QCOMPARE(together, ofBooks);
}

void ClassicNamesTest::knownSources_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ClassicBooks>("books");
    QTest::addColumn<ClassicBook>("book");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("together"); // whether the characters stand next to each other

    const ClassicBooks all = ClassicBooks::all();
    QTest::newRow("诗经, a 国风 cited by its state")
        << u"清扬"_s << all << ClassicBook::Shijing << u"君子偕老"_s << QString()
        << u"《诗经·鄘风·君子偕老》"_s << true;
    QTest::newRow("楚辞, the first of two books")
        << u"灵均"_s << all << ClassicBook::Chuci << u"离骚"_s << u"屈原"_s << u"屈原《离骚》"_s
        << true;
    // The same text gets a different source when 楚辞 is not chosen: with all four books, 灵均 comes
    // from 离骚.
    QTest::newRow("宋词 alone") << u"灵均"_s << ClassicBooks{ClassicBook::Songci}
                                << ClassicBook::Songci << u"贺新郎"_s << u"刘克庄"_s
                                << u"刘克庄《贺新郎》"_s << true;
    QTest::newRow("楚辞, a piece of a cycle") << u"明月"_s << all << ClassicBook::Chuci << u"涉江"_s
                                              << u"屈原"_s << u"屈原《九章·涉江》"_s << true;
    QTest::newRow("唐诗 in simplified characters, its first poem with the name")
        << u"明月"_s << ClassicBooks{ClassicBook::Tangshi} << ClassicBook::Tangshi << u"竹里馆"_s
        << u"王维"_s << u"王维《竹里馆》"_s << true;
    // 楚辞 is chosen as well, yet the expected source is 宋词.
    QTest::newRow("宋词 by its 词牌")
        << u"婵娟"_s << ClassicBooks{ClassicBook::Chuci, ClassicBook::Songci} << ClassicBook::Songci
        << u"水调歌头"_s << u"苏轼"_s << u"苏轼《水调歌头》"_s << true;
    // In this line 其 stands between 云 and 吉, so the marks are not adjacent.
    QTest::newRow("parted by a particle")
        << u"云吉"_s << ClassicBooks{ClassicBook::Shijing} << ClassicBook::Shijing
        << u"定之方中"_s << QString() << u"《诗经·鄘风·定之方中》"_s << false;
    // 诗经 has 月 and 光 only parted by more than particles ("月出之光"): no name there.
    QTest::newRow("together in a later book, where an earlier one has them too far apart")
        << u"月光"_s << all << ClassicBook::Tangshi << u"静夜思"_s << u"李白"_s
        << u"李白《静夜思》"_s << true;
}

void ClassicNamesTest::knownSources()
{
    QFETCH(QString, name);
    QFETCH(ClassicBooks, books);
    QFETCH(ClassicBook, book);
    QFETCH(QString, title);
    QFETCH(QString, author);
    QFETCH(QString, place);
    QFETCH(bool, together);

    // findName returns the first source, so the expected book is the earliest chosen book that
    // gives the name.
    const ClassicName found = findName(books, name);
    QCOMPARE(textOf(found), name);
    const ClassicSource source = sourceOf(found);
    QCOMPARE(source.book, book);
    QCOMPARE(source.bookName, bookName(book));
    QCOMPARE(source.title, title);
    QCOMPARE(source.author, author);
    QCOMPARE(source.place, place);
    QVERIFY(faultOf(found, source).isEmpty());
    // The name's characters stand next to each other in the line, or apart.
    QCOMPARE(source.marks.size(), name.size());
    // Adjacent means the span of the marks is exactly the length minus one. For 云吉 at marks k and
    // k+2 the span is 2, not 1, so it is apart.
    const bool adjacent = source.marks.constLast() - source.marks.constFirst() == name.size() - 1;
    QCOMPARE(adjacent, together);
    // Each marked unit of the line must be the name's character at that index.
    for (qsizetype i = 0; i < name.size(); ++i)
        QCOMPARE(source.line[source.marks[i]], name[i]);
}

void ClassicNamesTest::noNameFromAClauseOfGrief_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ClassicBooks>("books");
    // "无思远人": the clause says the opposite of the name.
    QTest::newRow("denied") << u"思远"_s << ClassicBooks{ClassicBook::Shijing};
    // "世溷浊而不清"
    QTest::newRow("the world not clear") << u"世清"_s << ClassicBooks{ClassicBook::Chuci};
    // "白骨乱蓬蒿"
    QTest::newRow("bones in the weeds") << u"白蓬"_s << ClassicBooks::all();
}

void ClassicNamesTest::noNameFromAClauseOfGrief()
{
    QFETCH(QString, name);
    QFETCH(ClassicBooks, books);
    // An empty text means findName found no name of this text in the chosen books.
    QCOMPARE(textOf(findName(books, name)), QString());
}

void ClassicNamesTest::nothingToGive()
{
    // No books, length 0 and length 4 each give an empty list rather than an error.
    QVERIFY(classicNames({}, 2).empty());
    QVERIFY(classicNames(ClassicBooks::all(), 0).empty());
    QVERIFY(classicNames(ClassicBooks::all(), 4).empty());
    // A name from another build of the tables points nowhere rather than at a wrong line.
    ClassicName stale;
    stale.length = 2;
    // A line index far past any table makes sourceOf return the default, empty ClassicSource.
    stale.line = std::numeric_limits<std::uint32_t>::max();
    QCOMPARE(sourceOf(stale), ClassicSource{});
}

// Hands out a fresh test object for whatever runs the classics tests.
std::unique_ptr<QObject> makeClassicNamesTest()
{
    return std::make_unique<ClassicNamesTest>();
}

#include "tst_classicnames.moc"
