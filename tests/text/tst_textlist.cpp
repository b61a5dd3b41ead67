/*
 * Checks TextList, a list of Text entries. Entries keep their bytes and order through at, bytesAt
 * and toList. Appending several parts at once makes one entry of their concatenation. joined
 * writes the terminator after every entry, the last included. A copy is unaffected by later
 * appends to its source. listOf builds a list from strings by converting each with toText.
 */
#include "textcodec.h"
#include "textlist.h"
#include "textprinting.h"

#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Appends in the order given; an empty QStringList gives an empty list.
TextList listOf(const QStringList &strings)
{
    TextList list;
    for (const QString &string : strings)
        list.append(toText(string));
    return list;
}

} // namespace

class TextListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_keepTheirBytesAndOrder_data();
    void entries_keepTheirBytesAndOrder();
    void append_ofParts_makesOneEntry();
    void joined_putsTheTerminatorAfterEveryEntry_data();
    void joined_putsTheTerminatorAfterEveryEntry();
    void copies_areIndependent();
};

void TextListTest::entries_keepTheirBytesAndOrder_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("none") << QStringList();
    QTest::newRow("names") << QStringList({u"陈伟"_s, u"陈静怡"_s, u"林"_s});
    // Entries may be empty, the first, the last or several in a row.
    QTest::newRow("empty entries") << QStringList({QString(), u"陈"_s, QString(), QString()});
    QTest::newRow("outside GBK") << QStringList({u"𠀀"_s, u"a b"_s});
}

void TextListTest::entries_keepTheirBytesAndOrder()
{
    QFETCH(QStringList, entries);
    const TextList list = listOf(entries);
    QCOMPARE(list.size(), entries.size());
    QCOMPARE(list.isEmpty(), entries.isEmpty());
    QList<Text> expected;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        expected.append(toText(entries.at(i)));
        QCOMPARE(list.at(i), toText(entries.at(i)));
        // bytesAt gives a view, so it is compared against a view over the bytes of a freshly
        // converted entry.
        QCOMPARE(list.bytesAt(i), QByteArrayView(toText(entries.at(i)).toBytes()));
    }
    QCOMPARE(list.toList(), expected);
}

void TextListTest::append_ofParts_makesOneEntry()
{
    const Text surname = toText(u"欧阳");
    const Text first = toText(u"静");
    const Text second = toText(u"怡");
    TextList list;
    list.reserve(2, 16);
    // The three parts join into one entry equal to converting the whole name, and a one-part list
    // appends just that part. The reserve call beforehand must not change this: two appends give
    // two entries.
    list.append({surname, first, second});
    list.append({surname});
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0), toText(u"欧阳静怡"));
    QCOMPARE(list.at(1), surname);
}

void TextListTest::joined_putsTheTerminatorAfterEveryEntry_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("terminator");
    QTest::addColumn<QString>("expected");
    // No entries give an empty result, not a lone terminator.
    QTest::newRow("none") << QStringList() << u"  "_s << QString();
    QTest::newRow("names") << QStringList({u"陈伟"_s, u"陈静"_s}) << u"  "_s << u"陈伟  陈静  "_s;
    // Traced: the empty entry contributes only the terminator, then 陈 and the terminator again,
    // giving 、陈、.
    QTest::newRow("empty entry") << QStringList({QString(), u"陈"_s}) << u"、"_s << u"、陈、"_s;
    QTest::newRow("no terminator") << QStringList({u"a"_s, u"b"_s}) << QString() << u"ab"_s;
}

void TextListTest::joined_putsTheTerminatorAfterEveryEntry()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, terminator);
    QFETCH(QString, expected);
    QCOMPARE(listOf(entries).joined(toText(terminator)), toText(expected));
}

void TextListTest::copies_areIndependent()
{
    TextList original = listOf({u"陈伟"_s});
    const TextList copy = original;
    original.append(toText(u"林静"));
    QCOMPARE(copy.size(), 1);
    QCOMPARE(copy.at(0), toText(u"陈伟"));
    // After the append the lists differ, while the copy still equals a fresh list of the same one
    // name, so == compares content.
    QVERIFY(!(copy == original));
    QVERIFY(copy == listOf({u"陈伟"_s}));
}

QTEST_MAIN(TextListTest)
#include "tst_textlist.moc"
