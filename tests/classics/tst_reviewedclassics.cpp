#include "classicsource.h"
#include "nameinsight.h"
#include "classicstables.h"
#include "classicstests.h"
#include "reviewedclassics.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ClassicBook)
Q_DECLARE_METATYPE(ClassicBooks)

namespace {

QString textOf(const ClassicName &name)
{
    return QString::fromUcs4(name.characters.data(), name.length);
}

// The lines of the books' tables that hold `text`, with their places.
QStringList linesHolding(const QString &text)
{
    using namespace ClassicsTables;
    QStringList found;
    for (const Line &line : lines) {
        const QStringView shown = poolText({line.start, line.length});
        if (shown.contains(text))
            found.append(poolText(poems[line.poem].place).toString() + shown.toString());
    }
    return found;
}

} // namespace

class ReviewedClassicsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyEntryKeepsItsRules_data();
    void everyEntryKeepsItsRules();
    void collectionIsLargeEnough();
    void firstBookWins();
    void noTeasingSound();
    void keptNamesFindTheirMeaning_data();
    void keptNamesFindTheirMeaning();
    void packageErrorsPutRight_data();
    void packageErrorsPutRight();
    void linesEndCleanly();
};

void ReviewedClassicsTest::everyEntryKeepsItsRules_data()
{
    QTest::addColumn<ClassicBook>("book");
    QTest::addColumn<int>("length");
    for (const ClassicBook book : allClassicBooks) {
        QTest::addRow("%s, two", qPrintable(bookName(book))) << book << 2;
        QTest::addRow("%s, one", qPrintable(bookName(book))) << book << 1;
    }
}

// Each entry points at a clause of its book that holds its characters in order, parted by
// particles at most, and has its 寓意 and gender within their bounds.
void ReviewedClassicsTest::everyEntryKeepsItsRules()
{
    QFETCH(ClassicBook, book);
    QFETCH(int, length);
    QSet<QString> seen;
    for (const ClassicName &name : reviewedClassicNames({book}, length)) {
        const QString text = textOf(name);
        QVERIFY2(!seen.contains(text), qPrintable(text + u" twice"_s));
        seen.insert(text);
        QCOMPARE(name.length, length);
        QVERIFY(name.reviewed >= 0);
        const ClassicSource source = sourceOf(name);
        QCOMPARE(source.book, book);
        QCOMPARE(source.marks.size(), length);
        for (int i = 0; i < length; ++i) {
            QCOMPARE(source.line.at(source.marks[i]).unicode(), name.characters[i]);
            if (i == 0)
                continue;
            QVERIFY2(source.marks[i] > source.marks[i - 1], qPrintable(text));
            for (int at = source.marks[i - 1] + 1; at < source.marks[i]; ++at)
                QVERIFY2(u"之其以而与于兮"_s.contains(source.line[at]),
                         qPrintable(text + u" in "_s + source.line));
        }
        const QString meaning = meaningOf(name);
        QVERIFY2(!meaning.isEmpty() && meaning.size() <= 20, qPrintable(text + u' ' + meaning));
        QVERIFY2(!meaning.contains(u' ') && !meaning.contains(u'\t'), qPrintable(meaning));
    }
}

// What a parent choosing from the books can expect to be offered.
void ReviewedClassicsTest::collectionIsLargeEnough()
{
    qsizetype girls = 0;
    qsizetype boys = 0;
    for (const ClassicBook book : allClassicBooks) {
        const std::vector<ClassicName> names = reviewedClassicNames({book}, 2);
        QVERIFY2(names.size() >= 50, qPrintable(bookName(book)));
        for (const ClassicName &name : names) {
            girls += reviewedGender(name) != SuitedGender::Men;
            boys += reviewedGender(name) != SuitedGender::Women;
        }
    }
    QVERIFY(girls >= 100);
    QVERIFY(boys >= 100);
    QVERIFY(reviewedClassicNames(ClassicBooks::all(), 3).empty());
}

// A name two books hold comes from the first of the chosen ones.
void ReviewedClassicsTest::firstBookWins()
{
    QSet<QString> earlier;
    for (const ClassicBook book : allClassicBooks) {
        ClassicBooks upTo;
        for (const ClassicBook other : allClassicBooks) {
            upTo.insert(other);
            if (other == book)
                break;
        }
        for (const ClassicName &name : reviewedClassicNames(upTo, 2)) {
            const bool fromThisBook = sourceOf(name).book == book;
            QVERIFY2(fromThisBook != earlier.contains(textOf(name)), qPrintable(textOf(name)));
        }
        for (const ClassicName &name : reviewedClassicNames({book}, 2))
            earlier.insert(textOf(name));
    }
}

// No reviewed name sounds like a teasing word by itself, or as a whole with one of the commonest
// surnames: the collection was read with the homophone check run over it. A word across the
// surname's border alone (吴 + 德 as 无德) is the surname's, and the workbench marks it for that
// surname.
void ReviewedClassicsTest::noTeasingSound()
{
    QStringList teased;
    for (const ClassicName &name : reviewedClassicNames(ClassicBooks::all(), 2)) {
        for (const HomophoneWarning &warning : analyseName(textOf(name), 0).reading.warnings)
            if (warning.tier == HomophoneTier::Exact)
                teased.append(textOf(name) + u' ' + warning.word);
        for (const QChar surname : u"陈李王张刘杨黄赵吴周"_s) {
            const QString full = surname + textOf(name);
            for (const HomophoneWarning &warning : analyseName(full, 1).reading.warnings)
                if (warning.tier == HomophoneTier::Exact && warning.word.size() == 3)
                    teased.append(full + u' ' + warning.word);
        }
    }
    QVERIFY2(teased.isEmpty(), qPrintable(teased.join(u"，"_s)));
}

void ReviewedClassicsTest::keptNamesFindTheirMeaning_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("found");
    // Every reviewed name, looked up as a kept name would be, finds the 寓意 of its first book.
    for (const ClassicName &name : reviewedClassicNames(ClassicBooks::all(), 2))
        QTest::addRow("%s", qPrintable(textOf(name))) << textOf(name) << true;
    QTest::newRow("not in the collection") << u"伟刚"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("longer than any entry") << u"清扬婉兮"_s << false;
}

void ReviewedClassicsTest::keptNamesFindTheirMeaning()
{
    QFETCH(QString, given);
    QFETCH(bool, found);
    if (!found) {
        QCOMPARE(reviewedMeaning(given), QString());
        return;
    }
    for (const ClassicName &name : reviewedClassicNames(ClassicBooks::all(), 2)) {
        if (textOf(name) == given)
            QCOMPARE(reviewedMeaning(given), meaningOf(name));
    }
}

void ReviewedClassicsTest::packageErrorsPutRight_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("place"); // where the right text stands, with its line
    QTest::addColumn<QString>("wrong");
    QTest::newRow("冷蕊") << u"冷蕊数枝争发"_s << u"张元干《石州慢》"_s << u"冷芯"_s;
    QTest::newRow("露溥幽草") << u"露溥幽草"_s << u"张镃《满庭芳》"_s << u"露幽草"_s;
    QTest::newRow("秋入望乡心") << u"秋入望乡心"_s << u"刘长卿《秋日登吴公台上寺远眺》"_s
                                << u"秋日望乡心"_s;
    QTest::newRow("晓阴重") << u"晓阴重"_s << u"周邦彦《浪淘沙慢》"_s << u"昼阴重"_s;
    QTest::newRow("韩疁") << u"频听银签"_s << u"韩疁《高阳台》"_s << QString();
    QTest::newRow("赵令畤") << u"欲减罗衣寒未去"_s << u"赵令畤《蝶恋花》"_s << QString();
    QTest::newRow("张镃") << u"幽梦初回"_s << u"张镃《宴山亭·燕山亭》"_s << QString();
}

void ReviewedClassicsTest::packageErrorsPutRight()
{
    QFETCH(QString, right);
    QFETCH(QString, place);
    QFETCH(QString, wrong);
    const QStringList found = linesHolding(right);
    QCOMPARE(found.size(), 1);
    QVERIFY2(found.front().startsWith(place), qPrintable(found.front()));
    if (!wrong.isEmpty())
        QCOMPARE(linesHolding(wrong), QStringList());
}

// A line ends in its mark: 。？！ or a closing quote, never bare, never an ASCII ? or !, and holds
// no quotation mark whose partner is in another line (the window quotes the line: 屈原's
// "自令放为？”" would show two closing marks).
void ReviewedClassicsTest::linesEndCleanly()
{
    using namespace ClassicsTables;
    for (const Line &line : lines) {
        const QStringView shown = poolText({line.start, line.length});
        QVERIFY2(!shown.back().isLetter(), qPrintable(shown.toString()));
        QVERIFY2(!shown.contains(u'?') && !shown.contains(u'!'), qPrintable(shown.toString()));
        QVERIFY2(!shown.endsWith(u'”') || shown.contains(u'“'), qPrintable(shown.toString()));
        QVERIFY2(!shown.startsWith(u'“') || shown.contains(u'”'), qPrintable(shown.toString()));
    }
    QCOMPARE(linesHolding(u"自令放为"_s), QStringList{u"屈原《渔父》何故深思高举，自令放为？"_s});
}

std::unique_ptr<QObject> makeReviewedClassicsTest()
{
    return std::make_unique<ReviewedClassicsTest>();
}

#include "tst_reviewedclassics.moc"
