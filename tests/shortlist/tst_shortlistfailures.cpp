/*
 * Checks that ShortlistStore keeps a change in memory and reports it through its failed signal
 * when the shortlist file cannot be read or written. It also checks that the CSV and names-file
 * exports leave an earlier file as it was when the disk is full. Each test first asks
 * isolatedFolder(); with no folder it hands itself to runIsolated, with Unprivileged or
 * SmallFileSystem, and returns at once. With a folder, it puts an obstacle in place, compares the
 * emitted sentences, the file's bytes and the folder listing from entriesBelow with what was there
 * before, then removes the obstacle and expects retry() to save. Scope guards undo permissions or
 * a remount if a check fails early.
 */
#include "namesfile.h"
#include "shortlistcsv.h"
#include "shortliststore.h"
#include "shortlisttesting.h"
#include "shortlisttests.h"
#include "testcopies.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

using namespace Qt::StringLiterals;

// Each test runs again in a copy of the test program where it can prove something: as a user
// without privileges (root passes every permission check) or on a small file system of its own.
// The code below `if (!folder)` runs in that copy.

namespace {

// Expected failure sentence when a write is refused, with %1 filled by the shown path. Both the
// permission tests and the read-only mount test use it, so the store must give the same wording
// for both causes.
const QString noPermissionTemplate =
    u"无法写入 %1（没有权限或磁盘只读），候选名单的更改还没有保存，可以稍后重试。"_s;
// Unlike the permission sentence, the disk-full sentence carries no path.
const QString diskFullSentence = u"磁盘已满，候选名单的更改还没有保存，腾出空间后可以重试。"_s;

// Expected sentences name the path with native separators, as the store is required to; on Unix
// the path comes back unchanged.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Takes the first argument of each recorded failed emission, in order, so a single QCOMPARE checks
// both how many failures there were and their wording.
QStringList sentencesOf(const QSignalSpy &failures)
{
    QStringList sentences;
    for (const QList<QVariant> &failure : failures)
        sentences.append(failure.front().toString());
    return sentences;
}

// Fills the file system of `folder` with a file "filler" until `roomLeft` bytes are left.
bool fillDisk(const QString &folder, qint64 roomLeft)
{
    // The slack file holds roomLeft bytes while filler takes all other free space; removing it at
    // the end frees what it held, so the chosen room is left.
    const QString slack = folder + u"/slack"_s;
    if (!writeBytes(slack, QByteArray(roomLeft, 's')))
        return false;
    QFile filler(folder + u"/filler"_s);
    // Unbuffered, so each write reaches the file system at once and the first short write shows
    // that the disk is full, rather than being hidden in a buffer until close.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    // Runs until a write returns fewer than 4096 bytes or -1. That ending is expected, so it is
    // not treated as an error.
    while (filler.write(block) == block.size()) {
    }
    filler.close();
    // The result reports only the two file steps; filling itself cannot fail here.
    return QFile::remove(slack);
}

// Remounts the folder's mount point in place, read-only or writable again. Returns true on success
// and leaves errno for the caller's message.
bool remount(const QString &folder, bool readOnly)
{
    // The flags the mount was made with stay, as a user namespace demands.
    unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV;
    if (readOnly)
        flags |= MS_RDONLY;
    // With MS_REMOUNT, the null source and type change only the flags of the existing mount.
    return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, flags, nullptr) == 0;
}

} // namespace

// Qt Test slots; each *_data slot supplies the rows that its namesake runs once per row.
class ShortlistFailuresTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileThisUserMayNotReadIsLeftAlone();
    void changeThatMayNotBeWrittenIsKept_data();
    void changeThatMayNotBeWrittenIsKept();
    void changeOnAReadOnlyFileSystemIsKept();
    void changeOnAFullDiskIsKept_data();
    void changeOnAFullDiskIsKept();
    void exportToAFullDiskKeepsTheEarlierFile_data();
    void exportToAFullDiskKeepsTheEarlierFile();
};

// A file with no permission bits must make load fail with a read sentence and leave the store
// read-only. The five calls after that (load, add, remove, clear, retry) must produce exactly four
// such failures, touch nothing on disk, and recover once reading is allowed again.
void ShortlistFailuresTest::fileThisUserMayNotReadIsLeftAlone()
{
    const std::optional<QString> folder = isolatedFolder();
    if (!folder) {
        runIsolated(Isolation::Unprivileged);
        return;
    }
    const QString path = *folder + u"/shortlist.json"_s;
    {
        // The block ends seed's life before the permissions change, so only the store under test
        // has the file open.
        ShortlistStore seed(path);
        QCOMPARE(seed.load(), std::nullopt);
        seed.add({entryNamed(u"陈一"_s)});
    }
    const QByteArray saved = readBytes(path);
    // Restores owner read and write. It runs from the scope guard on an early exit and is also
    // called directly once the refusals have been checked.
    const auto allowReading = [&] {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    };
    const auto restore = qScopeGuard(allowReading);
    // An empty permission set clears every bit, owner read included.
    QVERIFY(QFile::setPermissions(path, {}));
    if (QFile(path).open(QIODevice::ReadOnly))
        QSKIP("this user reads a file whatever its permissions say");
    // Listing taken before load, to show that the store neither moved the file aside nor left a
    // lock.
    const QStringList before = entriesBelow(*folder);
    const QString sentence =
        u"没有权限读取候选名单文件 %1，候选名单暂时不能修改。"_s.arg(shown(path));
    ShortlistStore store(path);
    QSignalSpy failures(&store, &ShortlistStore::failed);

    QCOMPARE(store.load(), sentence);

    QVERIFY(store.isReadOnly());
    QVERIFY(store.entries().isEmpty());
    QCOMPARE(store.add({entryNamed(u"陈二"_s)}).refused, QStringList{u"陈二"_s});
    QCOMPARE(store.remove({u"陈一"_s}), 0);
    store.clear();
    QVERIFY(!store.retry());
    QCOMPARE(sentencesOf(failures), QStringList(4, sentence));
    // Neither moved aside nor written over, and no lock left.
    QCOMPARE(entriesBelow(*folder), before);
    allowReading();
    QVERIFY(readBytes(path) == saved);

    // Once reading is allowed, retry() reads the file, so the read-only state is not permanent.
    QVERIFY(store.retry());
    QCOMPARE(namesOf(store.entries()), QStringList{u"陈一"_s});
}

void ShortlistFailuresTest::changeThatMayNotBeWrittenIsKept_data()
{
    // "folder" removes the write bits from home, which holds the file; "file" removes them from
    // the file itself; "parent" removes them from home when the file would sit in a subfolder that
    // does not exist yet.
    QTest::addColumn<QString>("locked");

    // Tags in ASCII: they travel to the copy on its command line.
    QTest::newRow("read-only-folder") << u"folder"_s;
    QTest::newRow("read-only-file") << u"file"_s;
    QTest::newRow("folder-that-cannot-be-made") << u"parent"_s;
}

void ShortlistFailuresTest::changeThatMayNotBeWrittenIsKept()
{
    QFETCH(QString, locked);
    const std::optional<QString> folder = isolatedFolder();
    if (!folder) {
        runIsolated(Isolation::Unprivileged);
        return;
    }
    const QString home = *folder + u"/home"_s;
    QVERIFY(QDir().mkpath(home));
    // made is false only for "parent": no seed file exists then, and the store would have to
    // create the subfolder, which the locked home prevents.
    const bool made = locked != u"parent";
    const QString path = made ? home + u"/shortlist.json"_s : home + u"/namrix/shortlist.json"_s;
    if (made) {
        ShortlistStore seed(path);
        QCOMPARE(seed.load(), std::nullopt);
        seed.add({entryNamed(u"陈一"_s)});
    }
    // The "file" row locks the file itself; both other rows lock home.
    const QString lockedPath = locked == u"file" ? path : home;
    const QFile::Permissions writable = QFileInfo(lockedPath).permissions();
    const auto unlock = [&] {
        QFile::setPermissions(lockedPath, writable);
    };
    const auto restore = qScopeGuard(unlock);
    // Clears every write bit and keeps the others, so reading and listing still work.
    QVERIFY(QFile::setPermissions(lockedPath, writable & ~(QFile::WriteOwner | QFile::WriteGroup |
                                                           QFile::WriteOther | QFile::WriteUser)));
    if (QFileInfo(lockedPath).isWritable())
        QSKIP("this user writes whatever the permissions say");
    // The file's bytes and the listing are taken after locking, so they match the state the store
    // finds.
    const QByteArray saved = readBytes(path);
    const QStringList before = entriesBelow(*folder);
    ShortlistStore store(path);
    QCOMPARE(store.load(), std::nullopt);
    QSignalSpy failures(&store, &ShortlistStore::failed);

    // The name still counts as added: the change is accepted in memory even though saving fails.
    QCOMPARE(store.add({entryNamed(u"陈二"_s)}).added, QStringList{u"陈二"_s});
    if (made)
        QVERIFY(store.setNote(u"陈一"_s, u"改了"_s));

    // Shown, kept, told, and nothing on disk touched or left behind.
    QVERIFY(store.contains(u"陈二"_s));
    QVERIFY(store.hasUnsavedChanges());
    // Two failures when the file was seeded (add and setNote), one otherwise, because setNote is
    // only called when 陈一 exists.
    QCOMPARE(sentencesOf(failures),
             QStringList(made ? 2 : 1, noPermissionTemplate.arg(shown(path))));
    QVERIFY(readBytes(path) == saved);
    QCOMPARE(entriesBelow(*folder), before);
    QVERIFY(!store.retry());
    QVERIFY(store.contains(u"陈二"_s));

    // With write access back, retry() writes every pending change: 陈一 with its new note plus 陈二
    // when seeded, only 陈二 otherwise.
    unlock();
    QVERIFY(store.retry());
    QVERIFY(!store.hasUnsavedChanges());
    const QStringList expected =
        made ? QStringList{u"陈一:改了"_s, u"陈二"_s} : QStringList{u"陈二"_s};
    QCOMPARE(namesAndNotesOnDisk(path), expected);
}

// The small file system gives the folder a mount of its own, so it can be remounted read-only
// while the store stays open. add and setNote must each yield the permission sentence, and the
// file must keep its earlier bytes.
void ShortlistFailuresTest::changeOnAReadOnlyFileSystemIsKept()
{
    const std::optional<QString> folder = isolatedFolder();
    if (!folder) {
        runIsolated(Isolation::SmallFileSystem);
        return;
    }
    const QString path = *folder + u"/shortlist.json"_s;
    ShortlistStore store(path);
    QCOMPARE(store.load(), std::nullopt);
    store.add({entryNamed(u"陈一"_s)});
    const QByteArray saved = readBytes(path);
    // strerror(errno) names the reason if the remount fails.
    QVERIFY2(remount(*folder, true), std::strerror(errno));
    // Makes the mount writable again if a check fails. After the explicit remount below it runs a
    // second time, and its result is ignored.
    const auto restore = qScopeGuard([&] { remount(*folder, false); });
    QSignalSpy failures(&store, &ShortlistStore::failed);

    store.add({entryNamed(u"陈二"_s)});
    QVERIFY(store.setNote(u"陈一"_s, u"只读时写的"_s));

    QVERIFY(store.hasUnsavedChanges());
    QCOMPARE(namesAndNotesOf(store.entries()), (QStringList{u"陈一:只读时写的"_s, u"陈二"_s}));
    QCOMPARE(sentencesOf(failures), QStringList(2, noPermissionTemplate.arg(shown(path))));
    QVERIFY(readBytes(path) == saved);

    QVERIFY2(remount(*folder, false), std::strerror(errno));
    QVERIFY(store.retry());
    QCOMPARE(namesAndNotesOnDisk(path), (QStringList{u"陈一:只读时写的"_s, u"陈二"_s}));
}

void ShortlistFailuresTest::changeOnAFullDiskIsKept_data()
{
    // roomLeft is the free space left after filling the disk, in bytes.
    QTest::addColumn<qint64>("roomLeft");

    // The lock cannot be written.
    QTest::newRow("no-room-at-all") << qint64(0);
    // The lock can, the list, some pages long, cannot: the write stops half way.
    QTest::newRow("room-for-the-lock-only") << qint64(4096);
}

// A hundred entries with notes make the file larger than two 4096-byte blocks, which is checked
// below. With 4096 bytes left, a lock can fit but the new list cannot, so the write stops part
// way.
void ShortlistFailuresTest::changeOnAFullDiskIsKept()
{
    QFETCH(qint64, roomLeft);
    const std::optional<QString> folder = isolatedFolder();
    if (!folder) {
        runIsolated(Isolation::SmallFileSystem);
        return;
    }
    const QString path = *folder + u"/shortlist.json"_s;
    ShortlistStore store(path);
    QCOMPARE(store.load(), std::nullopt);
    QList<ShortlistEntry> entries;
    for (int i = 0; i < 100; ++i)
        entries.append(entryNamed(u"陈"_s + QString::number(i), u"备注"_s));
    store.add(entries);
    // What the disk should hold while it is full; later its first entry takes the new note.
    QStringList names = namesAndNotesOf(entries);
    const QByteArray saved = readBytes(path);
    QVERIFY(saved.size() > 2 * 4096);
    QVERIFY(fillDisk(*folder, roomLeft));
    QSignalSpy failures(&store, &ShortlistStore::failed);

    QCOMPARE(store.add({entryNamed(u"陈满"_s)}).added, QStringList{u"陈满"_s});
    QVERIFY(store.setNote(u"陈0"_s, u"满了也记得"_s));

    QVERIFY(store.hasUnsavedChanges());
    QVERIFY(store.contains(u"陈满"_s));
    QCOMPARE(sentencesOf(failures), QStringList(2, diskFullSentence));
    // The file as it was, and no part of the new one, no lock, left anywhere.
    QVERIFY(readBytes(path) == saved);
    // Only filler and the original file remain: no partial new file and no lock.
    QCOMPARE(entriesBelow(*folder), (QStringList{u"filler"_s, u"shortlist.json"_s}));
    QCOMPARE(namesAndNotesOnDisk(path), names);
    // retry() fails while the disk is still full.
    QVERIFY(!store.retry());

    // Removing filler frees space. retry() then writes both pending changes: 陈0's note is replaced
    // in place and 陈满 is appended last.
    QVERIFY(QFile::remove(*folder + u"/filler"_s));
    QVERIFY(store.retry());
    QVERIFY(!store.hasUnsavedChanges());
    names.front() = u"陈0:满了也记得"_s;
    QCOMPARE(namesAndNotesOnDisk(path), names + QStringList{u"陈满"_s});
}

void ShortlistFailuresTest::exportToAFullDiskKeepsTheEarlierFile_data()
{
    QTest::addColumn<bool>("asCsv");

    QTest::newRow("csv") << true;
    QTest::newRow("names-file") << false;
}

// One entry is exported first and must succeed. Then the disk is filled to zero free bytes, and
// exporting 2000 names must fail with a sentence naming the path, keep the earlier bytes, and
// leave nothing besides exported and filler.
void ShortlistFailuresTest::exportToAFullDiskKeepsTheEarlierFile()
{
    QFETCH(bool, asCsv);
    const std::optional<QString> folder = isolatedFolder();
    if (!folder) {
        runIsolated(Isolation::SmallFileSystem);
        return;
    }
    const QString path = *folder + u"/exported"_s;
    const auto exportTo = [&](const QList<ShortlistEntry> &entries) {
        // Every entry gets empty derived columns; only the write is under test here.
        const auto derived = [](const ShortlistEntry &) {
            return ShortlistDerivedColumns{};
        };
        return asCsv ? exportShortlistCsv(path, entries, derived) : exportNamesFile(path, entries);
    };
    QCOMPARE(exportTo({entryNamed(u"陈一"_s)}), std::nullopt);
    const QByteArray earlier = readBytes(path);
    QVERIFY(fillDisk(*folder, 0));
    QList<ShortlistEntry> many;
    for (int i = 0; i < 2000; ++i)
        many.append(entryNamed(u"陈"_s + QString::number(i)));

    QCOMPARE(exportTo(many), u"无法写入 %1，没有导出。"_s.arg(shown(path)));

    QVERIFY(readBytes(path) == earlier);
    QCOMPARE(entriesBelow(*folder), (QStringList{u"exported"_s, u"filler"_s}));
}

// Returns a new test object, owned by the caller through unique_ptr.
std::unique_ptr<QObject> makeShortlistFailuresTest()
{
    return std::make_unique<ShortlistFailuresTest>();
}

#include "tst_shortlistfailures.moc"
