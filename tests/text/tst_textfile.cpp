/*
 * Checks saveTextFile, which returns an empty optional on success and an error message otherwise.
 * A save must leave exactly the given bytes on disk, with line endings untouched. It must replace
 * a longer earlier file completely and leave no other entry beside the target. Where the path
 * cannot be a file, it must report a non-empty error and leave every earlier file and the folder
 * listing as they were. Each test works in its own QTemporaryDir, which is removed when it goes
 * out of scope.
 */
#include "filetesting.h"
#include "text.h"
#include "textcodec.h"
#include "textfile.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TextFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void save_writesExactlyTheBytes_data();
    void save_writesExactlyTheBytes();
    void save_replacesEarlierContent();
    void save_whereNoFileCanBe_failsAndKeepsEarlierFiles_data();
    void save_whereNoFileCanBe_failsAndKeepsEarlierFiles();
};

void TextFileTest::save_writesExactlyTheBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QByteArray();
    // Mixed CRLF and bare LF endings, which must come back exactly as given.
    QTest::newRow("names on lines") << QByteArrayLiteral("\xB3\xC2\xCE\xB0\r\n\xB3\xC2\xA1\xEF\n");
    QTest::newRow("bare newline kept as is") << QByteArrayLiteral("a\nb");
    QTest::newRow("outside gbk") << toText(u"𠀀"_s).toBytes();
}

void TextFileTest::save_writesExactlyTheBytes()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"names.txt"_s);

    const std::optional<QString> error = saveTextFile(path, Text::fromBytes(bytes));

    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    QCOMPARE(readBytes(path), bytes);
    QCOMPARE(entriesBelow(dir.path()), QStringList{u"names.txt"_s});
}

// The earlier content is longer than the new, so a write that didn't truncate would leave its tail
// after the four new bytes.
void TextFileTest::save_replacesEarlierContent()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"names.txt"_s);
    QVERIFY(writeBytes(path, QByteArrayLiteral("a much longer earlier content\n")));

    const std::optional<QString> error = saveTextFile(path, toText(u"陈伟"_s));

    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    QCOMPARE(readBytes(path), QByteArrayLiteral("\xB3\xC2\xCE\xB0"));
    QCOMPARE(entriesBelow(dir.path()), QStringList{u"names.txt"_s});
}

void TextFileTest::save_whereNoFileCanBe_failsAndKeepsEarlierFiles_data()
{
    // Tests may run as root, which ignores permissions; these targets fail for anyone.
    QTest::addColumn<QString>("target");

    QTest::newRow("parent is a regular file") << u"earlier.txt/names.txt"_s;
    QTest::newRow("target is a folder") << u"folder"_s;
    QTest::newRow("parent folder missing") << u"missing/names.txt"_s;
}

// The listing is taken after the setup and compared after the save, so a partial or temporary file
// left by the failed save would show in it.
void TextFileTest::save_whereNoFileCanBe_failsAndKeepsEarlierFiles()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray earlier = QByteArrayLiteral("\xB3\xC2\xCE\xB0\n");
    QVERIFY(writeBytes(dir.filePath(u"earlier.txt"_s), earlier));
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    QVERIFY(writeBytes(dir.filePath(u"folder/kept.txt"_s), earlier));
    const QStringList before = entriesBelow(dir.path());

    const std::optional<QString> error = saveTextFile(dir.filePath(target), toText(u"李"_s));

    QVERIFY(error.has_value());
    // An error without text would still count as a failure but would tell the user nothing, so
    // both conditions are checked.
    QVERIFY(!error->isEmpty());
    QCOMPARE(readBytes(dir.filePath(u"earlier.txt"_s)), earlier);
    QCOMPARE(readBytes(dir.filePath(u"folder/kept.txt"_s)), earlier);
    QCOMPARE(entriesBelow(dir.path()), before);
}

QTEST_GUILESS_MAIN(TextFileTest)
#include "tst_textfile.moc"
