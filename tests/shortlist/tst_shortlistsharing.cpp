/*
 * Tests ShortlistStore objects and processes that share one file. Two stores acting on stale views
 * must both have their changes written, and a watching store must follow another's writes and
 * in-place edits. Two child copies of this program, started from applicationFilePath with
 * --add-names, must add names at the same time as this process without any loss. A file damaged
 * while open must be moved aside and rewritten, and a lock held by a --hold-lock child may delay a
 * save but never a change. The QTRY_ macros run the event loop, which delivers the file-watch
 * updates these tests wait for.
 */
#include "shortlistfile.h"
#include "shortliststore.h"
#include "shortlisttesting.h"
#include "shortlisttests.h"
#include "testcopies.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One step of a running copy: "A+陈一" or "A+陈一:备注" adds, "A-陈一" removes, "A=陈一:备注"
// sets a note, "A!" clears; the letter names the store.
void perform(const QString &step, ShortlistStore &a, ShortlistStore &b)
{
    // Character 0 picks the store, character 1 the action, and the rest is the name plus an
    // optional note after the first colon. For example, "B=陈甲:迟到的备注" sets that note on 陈甲 through
    // b. Any action other than +, - or = clears.
    ShortlistStore &store = step.front() == u'A' ? a : b;
    const QChar action = step.at(1);
    const QString rest = step.sliced(2);
    const QString name = rest.section(u':', 0, 0);
    // section(':', 1) keeps everything after the first colon, so a note may itself hold colons; a
    // step with no colon gives an empty note.
    const QString note = rest.section(u':', 1);
    if (action == u'+')
        store.add({entryNamed(name, note)});
    else if (action == u'-')
        store.remove({name});
    else if (action == u'=')
        store.setNote(name, note);
    else
        store.clear();
}

// Copies, sorts and returns the list; the order children write in varies, so those results are
// compared sorted.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// numbered("x", 3) gives x0, x1, x2.
QStringList numbered(const QString &prefix, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(prefix + QString::number(i));
    return names;
}

QList<ShortlistEntry> entriesNamed(const QStringList &names)
{
    QList<ShortlistEntry> entries;
    for (const QString &name : names)
        entries.append(entryNamed(name));
    return entries;
}

} // namespace

class ShortlistSharingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twoStoresOnOneFile_data();
    void twoStoresOnOneFile();
    void watcherShowsTheOtherCopysChanges_data();
    void watcherShowsTheOtherCopysChanges();
    void twoProgramsAtOnce();
    void fileDamagedWhileOpenIsKeptAsideAndWrittenAnew();
    void lockHeldByAnotherCopyNeverStopsAChange();
};

void ShortlistSharingTest::twoStoresOnOneFile_data()
{
    // Each store acts on what it last read: no event is handled between the steps, so neither
    // has seen the other's change when it makes its own.
    QTest::addColumn<QStringList>("initial");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    // Expected results fix the merge rules. When both stores add one name, the first add and its
    // note stay. A note on a removed name does not bring it back. A clear removes only the names
    // the clearing store had seen, so an add it had not seen survives.
    QTest::newRow("add and add") << QStringList() << QStringList{u"A+陈一"_s, u"B+陈二"_s}
                                 << QStringList{u"陈一"_s, u"陈二"_s};
    QTest::newRow("both add one name")
        << QStringList() << QStringList{u"A+陈一:甲加的"_s, u"B+陈一:乙加的"_s}
        << QStringList{u"陈一:甲加的"_s};
    QTest::newRow("remove and add")
        << QStringList{u"陈甲"_s} << QStringList{u"A-陈甲"_s, u"B+陈乙"_s}
        << QStringList{u"陈乙"_s};
    QTest::newRow("remove and a note on the removed name")
        << QStringList{u"陈甲"_s, u"陈乙"_s} << QStringList{u"A-陈甲"_s, u"B=陈甲:迟到的备注"_s}
        << QStringList{u"陈乙"_s};
    QTest::newRow("notes on two names") << QStringList{u"陈甲"_s, u"陈乙"_s}
                                        << QStringList{u"A=陈甲:甲的备注"_s, u"B=陈乙:乙的备注"_s}
                                        << QStringList{u"陈甲:甲的备注"_s, u"陈乙:乙的备注"_s};
    QTest::newRow("notes on one name, the later stays")
        << QStringList{u"陈甲"_s} << QStringList{u"A=陈甲:先写的"_s, u"B=陈甲:后写的"_s}
        << QStringList{u"陈甲:后写的"_s};
    QTest::newRow("remove and remove")
        << QStringList{u"陈甲"_s, u"陈乙"_s, u"陈丙"_s} << QStringList{u"A-陈甲"_s, u"B-陈乙"_s}
        << QStringList{u"陈丙"_s};
    QTest::newRow("clear and an add not yet seen")
        << QStringList{u"陈甲"_s, u"陈乙"_s} << QStringList{u"B+陈丙"_s, u"A!"_s}
        << QStringList{u"陈丙"_s};
    QTest::newRow("long runs of both")
        << QStringList{u"陈甲"_s}
        << QStringList{u"A+陈一"_s, u"B+陈二"_s, u"A-陈甲"_s,        u"B=陈一:乙写的"_s,
                       u"A+陈三"_s, u"B-陈二"_s, u"A=陈三:甲写的"_s, u"B+陈四"_s}
        << QStringList{u"陈一:乙写的"_s, u"陈三:甲写的"_s, u"陈四"_s};
}

// The initial list is written through a separate store, then both stores load the same state. The
// disk is checked right after the steps with no event handling in between, so each change must
// already be written. The QTRY checks then wait for each store's view to catch up.
void ShortlistSharingTest::twoStoresOnOneFile()
{
    QFETCH(QStringList, initial);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"shortlist.json"_s);
    if (!initial.isEmpty()) {
        ShortlistStore seed(path);
        QCOMPARE(seed.load(), std::nullopt);
        seed.add(entriesNamed(initial));
    }
    ShortlistStore a(path);
    ShortlistStore b(path);
    QCOMPARE(a.load(), std::nullopt);
    QCOMPARE(b.load(), std::nullopt);

    for (const QString &step : std::as_const(steps))
        perform(step, a, b);

    QCOMPARE(namesAndNotesOnDisk(path), expected);
    QVERIFY(!a.hasUnsavedChanges() && !b.hasUnsavedChanges());
    // Each window comes to show the list as it is.
    QTRY_COMPARE(namesAndNotesOf(a.entries()), expected);
    QTRY_COMPARE(namesAndNotesOf(b.entries()), expected);
}

void ShortlistSharingTest::watcherShowsTheOtherCopysChanges_data()
{
    QTest::addColumn<QString>("relativePath");

    QTest::newRow("folder there") << u"shortlist.json"_s;
    // Here the folder does not exist when the stores load; the writer creates it, and the watcher
    // must still see its changes.
    QTest::newRow("folder made by the other copy") << u"data/namrix/shortlist.json"_s;
}

void ShortlistSharingTest::watcherShowsTheOtherCopysChanges()
{
    QFETCH(QString, relativePath);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(relativePath);
    ShortlistStore writer(path);
    ShortlistStore watcher(path);
    QCOMPARE(writer.load(), std::nullopt);
    QCOMPARE(watcher.load(), std::nullopt);
    QSignalSpy changes(&watcher, &ShortlistStore::changed);
    // Removes and returns the ShortlistChange from the latest changed emission.
    const auto lastChange = [&] {
        return changes.takeLast().front().value<ShortlistChange>();
    };

    writer.add({entryNamed(u"陈一"_s)});
    QTRY_VERIFY(watcher.contains(u"陈一"_s));
    QCOMPARE(lastChange().added, QList{entryNamed(u"陈一"_s)});

    // Each write puts a new file in place of the one a watch was set on.
    QVERIFY(writer.setNote(u"陈一"_s, u"备注"_s));
    QTRY_COMPARE(watcher.find(u"陈一"_s)->note, u"备注"_s);
    // A note change is reported as updated, not as added.
    QCOMPARE(lastChange().updated, QList{entryNamed(u"陈一"_s, u"备注"_s)});

    writer.add({entryNamed(u"陈二"_s)});
    writer.remove({u"陈一"_s});
    QTRY_COMPARE(namesOf(watcher.entries()), QStringList{u"陈二"_s});

    // A program that writes the file in place, as some editors do.
    QFile inPlace(path);
    // ReadWrite without truncation, then write and resize, replaces the content while keeping the
    // same file. The watcher must take the edit as the file's state, not as its own unsaved
    // change.
    QVERIFY(inPlace.open(QIODevice::ReadWrite));
    const QByteArray edited = serializeShortlistFile({entryNamed(u"陈二"_s, u"手改的"_s)});
    QVERIFY(inPlace.write(edited) == edited.size() && inPlace.resize(edited.size()));
    inPlace.close();
    QTRY_COMPARE(namesAndNotesOf(watcher.entries()), QStringList{u"陈二:手改的"_s});
    QVERIFY(!watcher.hasUnsavedChanges());
}

// This process starts with 30 names while two children add 150 names each. Once both prefixes show
// here, it swaps its names one by one and waits for each swap to be saved while the children still
// write. In the end the disk and the view must hold exactly the 300 child names plus the 30 new
// ones.
void ShortlistSharingTest::twoProgramsAtOnce()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"shortlist.json"_s);
    const QStringList mineAtFirst = numbered(u"陈旧"_s, 30);
    const QStringList mineLater = numbered(u"陈新"_s, 30);
    const QStringList first = numbered(u"张甲"_s, 150);
    const QStringList second = numbered(u"李乙"_s, 150);
    ShortlistStore mine(path);
    QCOMPARE(mine.load(), std::nullopt);
    mine.add(entriesNamed(mineAtFirst));

    QProcess copies[2];
    const QString prefixes[2] = {u"张甲"_s, u"李乙"_s};
    for (int i = 0; i < 2; ++i) {
        // Merged channels let readAll put a child's whole output into the failure message.
        copies[i].setProcessChannelMode(QProcess::MergedChannels);
        copies[i].start(QCoreApplication::applicationFilePath(),
                        {u"--add-names"_s, path, prefixes[i], u"150"_s});
    }
    // Both programs are writing, as this window sees.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::any_of(mine.entries().cbegin(), mine.entries().cend(),
                    [](const ShortlistEntry &entry) { return entry.name.startsWith(u"张甲"); }) &&
            std::any_of(mine.entries().cbegin(), mine.entries().cend(),
                        [](const ShortlistEntry &entry) { return entry.name.startsWith(u"李乙"); }),
        60'000);
    for (int i = 0; i < mineAtFirst.size(); ++i) {
        QCOMPARE(mine.remove({mineAtFirst[i]}), 1);
        mine.add({entryNamed(mineLater[i])});
        // Each change shows at once; while a copy holds the lock, it is written a moment later.
        QVERIFY(mine.contains(mineLater[i]));
        QTRY_VERIFY_WITH_TIMEOUT(!mine.hasUnsavedChanges(), 60'000);
    }
    for (QProcess &copy : copies) {
        // A child may already have finished; otherwise it gets two minutes.
        QVERIFY(copy.state() == QProcess::NotRunning || copy.waitForFinished(120'000));
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0,
                 copy.readAll().constData());
    }

    const QStringList expected = sorted(first + second + mineLater);
    QCOMPARE(sorted(namesAndNotesOnDisk(path)), expected);
    QTRY_COMPARE(sorted(namesOf(mine.entries())), expected);
}

// QSaveFile puts a truncated header in place of the file while the store has it open. The store
// must emit one failure naming where it moved the damaged file; that file must hold the damaged
// bytes, and the original path must hold the store's entries again.
void ShortlistSharingTest::fileDamagedWhileOpenIsKeptAsideAndWrittenAnew()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"shortlist.json"_s);
    ShortlistStore store(path);
    QCOMPARE(store.load(), std::nullopt);
    store.add({entryNamed(u"陈一"_s, u"备注"_s), entryNamed(u"陈二"_s)});
    QSignalSpy failures(&store, &ShortlistStore::failed);

    const QByteArray damage = "{\"format\": \"namrix-shortlist\", \"vers";
    QSaveFile replacement(path);
    QVERIFY(replacement.open(QIODevice::WriteOnly));
    replacement.write(damage);
    QVERIFY(replacement.commit());

    QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, 10'000);
    static const QRegularExpression told(
        u"^候选名单文件被改坏了，已原样移到 (.+)，工作台里的名单已重新保存。$"_s);
    const QRegularExpressionMatch match = told.match(failures.front().front().toString());
    QVERIFY2(match.hasMatch(), qPrintable(failures.front().front().toString()));
    // The sentence names the path in native form, so it is converted back before reading.
    QVERIFY(readBytes(QDir::fromNativeSeparators(match.captured(1))) == damage);
    QCOMPARE(namesAndNotesOnDisk(path), (QStringList{u"陈一:备注"_s, u"陈二"_s}));
    QCOMPARE(namesAndNotesOf(store.entries()), (QStringList{u"陈一:备注"_s, u"陈二"_s}));
}

// The child prints "locked" once it holds the lock. Four changes must then finish within a second
// and show in memory while the disk keeps the old list. One failure must be told after a few
// seconds, and once the child ends, the store must save on its own without a second failure.
void ShortlistSharingTest::lockHeldByAnotherCopyNeverStopsAChange()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"shortlist.json"_s);
    ShortlistStore store(path);
    QCOMPARE(store.load(), std::nullopt);
    store.add({entryNamed(u"陈甲"_s)});
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {u"--hold-lock"_s, path});
    QVERIFY(holder.waitForReadyRead(30'000));
    QCOMPARE(holder.readLine(), "locked\n"_ba);
    QSignalSpy failures(&store, &ShortlistStore::failed);

    QElapsedTimer clock;
    clock.start();
    store.add({entryNamed(u"陈一"_s)});
    QVERIFY(store.setNote(u"陈甲"_s, u"等锁时写的"_s));
    QCOMPARE(store.remove({u"陈一"_s, u"陈甲"_s}), 2);
    store.add({entryNamed(u"陈二"_s)});

    // The changes show at once, nothing waited for the lock, and the file is as it was.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(u"%1 ms"_s.arg(clock.elapsed())));
    QCOMPARE(namesOf(store.entries()), QStringList{u"陈二"_s});
    QVERIFY(store.hasUnsavedChanges());
    QCOMPARE(namesAndNotesOnDisk(path), QStringList{u"陈甲"_s});
    // A wait of seconds is told, once.
    QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, 10'000);
    QCOMPARE(failures.front().front().toString(),
             u"候选名单正由另一个窗口保存，这次的更改还没有保存，等那边保存完会自动存上。"_s);

    // Closing the child's input lets it finish, and waitForFinished confirms that it has.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(30'000));
    QTRY_VERIFY(!store.hasUnsavedChanges());
    QCOMPARE(namesAndNotesOnDisk(path), QStringList{u"陈二"_s});
    QCOMPARE(failures.size(), 1);
}

// Returns a new test object, owned by the caller through unique_ptr.
std::unique_ptr<QObject> makeShortlistSharingTest()
{
    return std::make_unique<ShortlistSharingTest>();
}

#include "tst_shortlistsharing.moc"
