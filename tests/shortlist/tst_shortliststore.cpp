/*
 * Tests a store that keeps a list of chosen names in one JSON file on disk. Each case builds files
 * in its own temporary folder, drives a ShortlistStore through load, add, setNote, remove, clear
 * and retry, and then checks both the entries held in memory and what reached disk. QSignalSpy
 * watches the store's changed and failed signals, so a test can check that each real change is
 * announced once and each refusal comes with its message. Damaged, newer-version, oversized and
 * non-file cases check which files the store moves aside, keeps or leaves alone. The file has no
 * test main of its own: makeShortlistStoreTest returns the test object to whatever runs it.
 */
#include "shortlistchange.h"
#include "shortlistfile.h"
#include "shortliststore.h"
#include "shortlisttesting.h"
#include "shortlisttests.h"
#include "testcopies.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Message expected from load when the file cannot be parsed. Its %1 is filled with the native path
// the damaged file was moved to, as damagedFileKeptAside checks.
const QString damagedTemplate = u"候选名单文件已损坏，已原样移到 %1，工作台从空名单开始。"_s;
// Message for a file written with a higher format version. Its %1 is the list's own native path,
// because such a file is not moved, and both load and the failed signal are expected to carry it.
const QString newerTemplate =
    u"候选名单文件 %1 是更新版本的程序写的，这个版本读不了，文件原样留着，"
    u"请用新版本的程序打开，在那之前候选名单不能修改。"_s;
// Message expected on the failed signal when a change would push the file past
// maxShortlistFileSize. It has no placeholder.
const QString fullSentence =
    u"候选名单文件最大 16 MB，这次的更改会超过它，所以没有做，可以先删掉一些名字或备注。"_s;

// The one file a damaged list was moved to, beside the list.
QString movedAsideIn(const QString &folder)
{
    // Accepts the aside name: a fixed prefix, eight digits, a dash and six digits of stamp, an
    // optional dash and number for a further file in the same second, then .json.
    static const QRegularExpression name(u"^shortlist\\.damaged-\\d{8}-\\d{6}(-\\d+)?\\.json$"_s);
    // Hidden files are listed too, so that a hidden leftover makes the count differ from one.
    const QStringList found = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // A descriptive marker is returned instead of failing here, so the QCOMPARE against the
    // message later shows what the folder actually held.
    if (found.size() != 1 || !name.match(found.front()).hasMatch())
        return u"<not one file kept aside but: "_s + found.join(u", "_s) + u">"_s;
    return QDir(folder).filePath(found.front());
}

} // namespace

class ShortlistStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingWrittenBeforeTheFirstChange();
    void keepsWhatWasChosen();
    void addSaysWhatItDid();
    void changedSaysWhatChanged();
    void changeBetweenTwoLists_data();
    void changeBetweenTwoLists();
    void damagedFileKeptAside_data();
    void damagedFileKeptAside();
    void damagedFileNeverReplacesAnEarlierOne();
    void fileOfALaterVersionIsLeftAsItIs_data();
    void fileOfALaterVersionIsLeftAsItIs();
    void changeThatWouldOutgrowTheFileIsRefused_data();
    void changeThatWouldOutgrowTheFileIsRefused();
    void fileThatIsNoFileRefusesChanges();
    void lockOfACrashedCopyIsTakenOver();
};

void ShortlistStoreTest::nothingWrittenBeforeTheFirstChange()
{
    // Each test uses its own temporary folder, which is removed when the function returns, so
    // files from one case never reach another.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The path lies two folders below the root, and neither folder exists yet, so the first write
    // must create them.
    const QString path = root.filePath(u"data/namrix/shortlist.json"_s);
    ShortlistStore store(path);

    // load returns no message (nullopt) when there is simply no file yet, and the list starts
    // empty.
    QCOMPARE(store.load(), std::nullopt);
    QVERIFY(store.entries().isEmpty());
    // Nothing that changes nothing writes either.
    QCOMPARE(store.remove({u"陈思彤"_s}), 0);
    QVERIFY(!store.setNote(u"陈思彤"_s, u"备注"_s));
    store.clear();
    // A name with a space in it is refused, so this add changes nothing and must not write either.
    QCOMPARE(store.add({entryNamed(u"陈 思彤"_s)}).refused, QStringList{u"陈 思彤"_s});
    // retry reports true while the store is not read-only, and it must not create the file.
    QVERIFY(store.retry());
    // Nothing at all exists below the root until a change is kept.
    QCOMPARE(entriesBelow(root.path()), QStringList());

    store.add({entryNamed(u"陈思彤"_s)});

    // The first real change creates both missing folders and the file. No temporary or lock file
    // is left beside it.
    QCOMPARE(entriesBelow(root.path()),
             (QStringList{u"data"_s, u"data/namrix"_s, u"data/namrix/shortlist.json"_s}));
    QCOMPARE(namesAndNotesOnDisk(path), QStringList{u"陈思彤"_s});
}

void ShortlistStoreTest::keepsWhatWasChosen()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"shortlist.json"_s);
    // These entries cover more than a plain name: a two-character surname, a source with a title,
    // a line and a pair of numbers, and a note holding a line break and quotes, next to a name
    // with a character outside the Basic Multilingual Plane.
    ShortlistEntry compound = entryNamed(u"欧阳明月"_s);
    compound.surnameLength = 2;
    ShortlistEntry classic = entryNamed(u"陈清婉"_s);
    classic.source = ShortlistSource{u"《诗经·卫风·硕人》"_s, u"晴窗细雨，清歌婉转"_s, {5, 7}};
    ShortlistEntry astral = entryNamed(u"陈𠀀"_s, u"第一行\n第二行 \"引号\""_s);

    {
        // The inner scope ends this store before the second one opens the same path, so the second
        // sees only what was written to disk.
        ShortlistStore store(path);
        QCOMPARE(store.load(), std::nullopt);
        store.add({entryNamed(u"陈思彤"_s), compound, classic, astral, entryNamed(u"王五"_s)});
        QVERIFY(store.setNote(u"陈思彤"_s, u"奶奶喜欢"_s));
        QCOMPARE(store.remove({u"王五"_s}), 1);
        // Each change is written at once, so nothing is left unsaved when the store goes away.
        QVERIFY(!store.hasUnsavedChanges());
    }

    ShortlistStore reopened(path);
    QCOMPARE(reopened.load(), std::nullopt);
    const QList<ShortlistEntry> expected{entryNamed(u"陈思彤"_s, u"奶奶喜欢"_s), compound, classic,
                                         astral};
    // The reopened list keeps insertion order and the note that setNote gave after the add. The
    // removed 王五 is absent.
    QCOMPARE(reopened.entries(), expected);
    // Only the list file remains, with no temporary or backup copy beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"shortlist.json"_s});
}

void ShortlistStoreTest::addSaysWhatItDid()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ShortlistStore store(folder.filePath(u"shortlist.json"_s));
    QCOMPARE(store.load(), std::nullopt);
    store.add({entryNamed(u"陈一"_s, u"先来的"_s)});
    ShortlistEntry unstamped = entryNamed(u"陈三"_s);
    // An entry with no added time must be stamped with the current time when it is added.
    unstamped.added = {};
    ShortlistEntry offset = entryNamed(u"陈四"_s);
    // 16:30 at UTC+8 is expected to be kept as UTC: 16:30 − 8 h = 08:30.
    offset.added = QDateTime(QDate(2026, 6, 1), QTime(16, 30), QTimeZone(8 * 3600));
    ShortlistEntry surnameTooLong = entryNamed(u"陈五"_s);
    // A surname length of 3 on a two-character name is expected to be refused.
    surnameTooLong.surnameLength = 3;
    // Taken before add, so that the stamp given to the unstamped entry can be bounded on both
    // sides.
    const QDateTime before = QDateTime::currentDateTimeUtc();

    const ShortlistAddition addition =
        store.add({entryNamed(u"陈一"_s, u"后来的"_s), unstamped, unstamped, offset,
                   entryNamed(u"陈 二"_s), surnameTooLong, entryNamed(QString())});

    // Only new, valid names are added, in the order given. The second copy of 陈三 counts as already
    // there because the first copy was just added.
    QCOMPARE(addition.added, (QStringList{u"陈三"_s, u"陈四"_s}));
    QCOMPARE(addition.alreadyThere, (QStringList{u"陈一"_s, u"陈三"_s}));
    // Refused names are reported in input order: a name with a space, a surname longer than the
    // name, and an empty name.
    QCOMPARE(addition.refused, (QStringList{u"陈 二"_s, u"陈五"_s, QString()}));
    // Adding a name that is already there does not overwrite it, so its first note stays.
    QCOMPARE(store.find(u"陈一"_s)->note, u"先来的"_s);
    const QDateTime stamped = store.find(u"陈三"_s)->added;
    QVERIFY(stamped >= before && stamped <= QDateTime::currentDateTimeUtc());
    QCOMPARE(store.find(u"陈四"_s)->added.timeSpec(), Qt::UTC);
    QCOMPARE(store.find(u"陈四"_s)->added, QDateTime(QDate(2026, 6, 1), QTime(8, 30), Qt::UTC));
    QCOMPARE(namesAndNotesOnDisk(store.path()),
             (QStringList{u"陈一:先来的"_s, u"陈三"_s, u"陈四"_s}));
}

void ShortlistStoreTest::changedSaysWhatChanged()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ShortlistStore store(folder.filePath(u"shortlist.json"_s));
    QCOMPARE(store.load(), std::nullopt);
    // A signal is counted only when it fires, and takeLast below empties the spy step by step.
    QSignalSpy changes(&store, &ShortlistStore::changed);
    const auto lastChange = [&] {
        // Reads the newest signal's single argument as a ShortlistChange. takeLast also removes
        // it, so each later size check counts only the signals from the step after.
        return changes.takeLast().front().value<ShortlistChange>();
    };

    store.add({entryNamed(u"陈一"_s), entryNamed(u"陈二"_s)});
    QCOMPARE(changes.size(), 1);
    ShortlistChange change = lastChange();
    QCOMPARE(change.added, (QList{entryNamed(u"陈一"_s), entryNamed(u"陈二"_s)}));
    QVERIFY(change.removed.isEmpty() && change.updated.isEmpty());

    // setNote reports one change carrying the whole updated entry, with nothing added or removed.
    QVERIFY(store.setNote(u"陈二"_s, u"备注"_s));
    QCOMPARE(changes.size(), 1);
    change = lastChange();
    QCOMPARE(change.updated, QList{entryNamed(u"陈二"_s, u"备注"_s)});
    QVERIFY(change.added.isEmpty() && change.removed.isEmpty());

    // Removing one known name and one unknown name returns 1, and only the known name is reported.
    QCOMPARE(store.remove({u"陈一"_s, u"陈九"_s}), 1);
    QCOMPARE(changes.size(), 1);
    change = lastChange();
    QCOMPARE(change.removed, QStringList{u"陈一"_s});
    QVERIFY(change.added.isEmpty() && change.updated.isEmpty());

    // Nothing changed, nothing said.
    QVERIFY(store.setNote(u"陈二"_s, u"备注"_s));
    store.add({entryNamed(u"陈二"_s)});
    QCOMPARE(changes.size(), 0);

    // clear announces every name it removed, and the file stays on disk holding no names.
    store.clear();
    QCOMPARE(changes.size(), 1);
    QCOMPARE(lastChange().removed, QStringList{u"陈二"_s});
    QVERIFY(store.entries().isEmpty());
    QCOMPARE(namesAndNotesOnDisk(store.path()), QStringList());
}

void ShortlistStoreTest::changeBetweenTwoLists_data()
{
    // Lists as "name" or "name:note"; what changed as the names added, removed and updated.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("updated");

    const QStringList none;
    const QStringList abc{u"甲"_s, u"乙"_s, u"丙"_s};
    QTest::newRow("nothing") << abc << abc << none << none << none;
    // A note that appears on a kept name makes that name updated.
    QTest::newRow("a note in the middle")
        << abc << QStringList{u"甲"_s, u"乙:注"_s, u"丙"_s} << none << none << QStringList{u"乙"_s};
    QTest::newRow("added at the end")
        << QStringList{u"甲"_s} << abc << QStringList{u"乙"_s, u"丙"_s} << none << none;
    QTest::newRow("removed in the middle")
        << abc << QStringList{u"甲"_s, u"丙"_s} << none << QStringList{u"乙"_s} << none;
    // A name inserted between kept names counts only as added. The kept names are not reported
    // even though their positions shift.
    QTest::newRow("another copy's name in between")
        << QStringList{u"甲"_s, u"乙"_s} << QStringList{u"甲"_s, u"丁"_s, u"乙"_s}
        << QStringList{u"丁"_s} << none << none;
    QTest::newRow("from nothing") << none << abc << abc << none << none;
    QTest::newRow("to nothing") << abc << none << none << abc << none;
    // 甲 reappears after 乙 with a note. Matched by name rather than position, it counts as updated,
    // not as removed and added.
    QTest::newRow("removed and added anew with a note")
        << QStringList{u"甲"_s, u"乙"_s} << QStringList{u"乙"_s, u"甲:注"_s} << none << none
        << QStringList{u"甲"_s};
    // Moving 丙 to the front and 甲 behind 丁 is not reported on its own. Only 丁 added and 乙 removed
    // appear.
    QTest::newRow("moved, removed and added")
        << abc << QStringList{u"丙"_s, u"丁"_s, u"甲"_s} << QStringList{u"丁"_s}
        << QStringList{u"乙"_s} << none;
}

void ShortlistStoreTest::changeBetweenTwoLists()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, added);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, updated);
    // Splits "name:note" at the first colon. With no colon the note is empty, and a note keeps any
    // later colons, because section with only a start index runs to the last field.
    const auto entriesOf = [](const QStringList &shown) {
        QList<ShortlistEntry> entries;
        for (const QString &entry : shown)
            entries.append(entryNamed(entry.section(u':', 0, 0), entry.section(u':', 1)));
        return entries;
    };

    // shortlistChange is called directly, with no store or file, so this checks the comparison
    // alone.
    const ShortlistChange change = shortlistChange(entriesOf(before), entriesOf(after));

    QCOMPARE(namesOf(change.added), added);
    QCOMPARE(change.removed, removed);
    QCOMPARE(namesOf(change.updated), updated);
    // isEmpty must be true exactly when all three lists are empty.
    QCOMPARE(change.isEmpty(), added.isEmpty() && removed.isEmpty() && updated.isEmpty());
}

void ShortlistStoreTest::damagedFileKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sentence");

    // A well-formed file for one name, used as the base for the truncated and huge rows.
    const QByteArray valid = serializeShortlistFile({entryNamed(u"陈思彤"_s)});
    // Cutting a valid file in half leaves JSON that does not parse.
    QTest::newRow("truncated") << valid.first(valid.size() / 2) << damagedTemplate;
    QTest::newRow("not the format")
        << R"({"format": "other-list", "version": 1, "names": []})"_ba << damagedTemplate;
    // The right keys with the wrong types: a name given as an array, a surname length as a string,
    // and an added time as a number.
    QTest::newRow("wrong types")
        << R"({"format": "namrix-shortlist", "version": 1, "names": [{"name": ["陈"], "surnameLength": "1", "added": 0}]})"_ba
        << damagedTemplate;
    // The explicit size keeps the bytes after the first zero, where the char-pointer constructor
    // alone would stop.
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0",
                                          18)
                            << damagedTemplate;
    // A valid file padded with spaces past maxShortlistFileSize is still damaged, so the size
    // limit applies whatever the content.
    QTest::newRow("huge") << valid + QByteArray(maxShortlistFileSize, ' ') << damagedTemplate;
    // An empty file that exists is damaged, unlike a missing file, which loads as empty without a
    // message.
    QTest::newRow("empty") << QByteArray() << damagedTemplate;
}

void ShortlistStoreTest::damagedFileKeptAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sentence);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"shortlist.json"_s);
    QVERIFY(writeBytes(path, bytes));
    ShortlistStore store(path);

    const std::optional<QString> told = store.load();

    const QString movedTo = movedAsideIn(folder.path());
    // The message names the aside file by its native path, so the whole sentence can be compared.
    QCOMPARE(told, sentence.arg(QDir::toNativeSeparators(movedTo)));
    // The aside file holds exactly the damaged bytes.
    QVERIFY(readBytes(movedTo) == bytes);
    QVERIFY(store.entries().isEmpty());
    // Unlike a file of a later version, a damaged file does not make the store read-only.
    QVERIFY(!store.isReadOnly());

    // The list goes on from empty; the damaged file stays as it was.
    store.add({entryNamed(u"陈一"_s)});
    QCOMPARE(namesAndNotesOnDisk(path), QStringList{u"陈一"_s});
    QVERIFY(readBytes(movedTo) == bytes);
    // Two files remain: the new list and the one kept aside.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void ShortlistStoreTest::damagedFileNeverReplacesAnEarlierOne()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"shortlist.json"_s);
    // Earlier damaged files of every second this test may run in.
    const QDateTime now = QDateTime::currentDateTime();
    QMap<QString, QByteArray> earlier;
    // Names stamped from one second before to thirty seconds after now already exist, so whatever
    // second the store stamps, it must find a name that is not taken.
    for (int second = -1; second <= 30; ++second) {
        const QString name =
            u"shortlist.damaged-%1.json"_s.arg(now.addSecs(second).toString(u"yyyyMMdd-HHmmss"_s));
        // Each earlier file holds its own name as content, so any overwrite shows in the final
        // check.
        earlier.insert(name, "earlier " + name.toUtf8());
        QVERIFY(writeBytes(folder.filePath(name), earlier.value(name)));
    }

    QStringList keptAside;
    // Two damaged files are loaded in turn, each by a fresh store. The second must not take the
    // first one's aside name.
    for (const QByteArray &damage : {"first damage"_ba, "second damage"_ba}) {
        QVERIFY(writeBytes(path, damage));
        ShortlistStore store(path);
        const std::optional<QString> told = store.load();
        QVERIFY(told.has_value());
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        for (const QString &name : files) {
            // Any file that is neither an earlier one nor already seen is the one this load moved
            // aside, and the message must name it.
            if (!earlier.contains(name) && !keptAside.contains(name)) {
                keptAside.append(name);
                QVERIFY2(told->contains(name), qPrintable(*told));
                QVERIFY(readBytes(folder.filePath(name)) == damage);
            }
        }
    }

    // Exactly one aside file appears per damaged load, and every earlier file is left untouched.
    QCOMPARE(keptAside.size(), 2);
    for (auto it = earlier.cbegin(); it != earlier.cend(); ++it)
        QVERIFY(readBytes(folder.filePath(it.key())) == it.value());
}

void ShortlistStoreTest::fileOfALaterVersionIsLeftAsItIs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("whileOpen");

    const QByteArray two =
        R"({"format": "namrix-shortlist", "version": 2, "names": [{"name": "陈思彤"}]})"_ba;
    QTest::newRow("version 2, found when opened") << two << false;
    QTest::newRow("version 2, written while open") << two << true;
    // The largest signed 64-bit value still reads as a newer version rather than as damage.
    QTest::newRow("the largest 64-bit version")
        << R"({"format": "namrix-shortlist", "version": 9223372036854775807, "names": []})"_ba
        << false;
    // 1e300 is a JSON number beyond any integer type, and the body uses a different key. It is
    // still expected to be taken as a later version, not as damage.
    QTest::newRow("a version beyond any integer, written while open")
        << R"({"format": "namrix-shortlist", "version": 1e300, "lists": {}})"_ba << true;
}

void ShortlistStoreTest::fileOfALaterVersionIsLeftAsItIs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, whileOpen);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"shortlist.json"_s);
    ShortlistStore store(path);
    QSignalSpy failures(&store, &ShortlistStore::failed);
    const QString sentence = newerTemplate.arg(QDir::toNativeSeparators(path));
    // In this branch the store has loaded and written a list before the file is swapped beneath
    // it. The store must notice this without being called, and QTRY_VERIFY polls the event loop
    // until it does.
    if (whileOpen) {
        QCOMPARE(store.load(), std::nullopt);
        store.add({entryNamed(u"陈一"_s)});
        // Replaced as another program replaces it, by a rename.
        QVERIFY(writeBytes(path + u".new"_s, bytes));
        // Renaming the old file away and the new one in swaps what lies at the path without
        // writing into it. The copy moved away is then deleted.
        QVERIFY(QFile::rename(path, path + u".old"_s) && QFile::rename(path + u".new"_s, path));
        QVERIFY(QFile::remove(path + u".old"_s));
        QTRY_VERIFY(store.isReadOnly());
        // Noticing the newer file emits exactly one failed signal, which is taken off the spy
        // here.
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.takeFirst().front().toString(), sentence);
    } else {
        QVERIFY(writeBytes(path, bytes));
        QCOMPARE(store.load(), sentence);
    }

    QVERIFY(store.isReadOnly());
    // Nothing from the newer file is read, and even the 陈一 held before the swap is dropped.
    QVERIFY(store.entries().isEmpty());
    // While read-only, add refuses every name and sets told, and retry still finds the newer file
    // and returns false.
    const ShortlistAddition addition = store.add({entryNamed(u"陈二"_s)});
    QCOMPARE(addition.refused, QStringList{u"陈二"_s});
    QVERIFY(addition.told);
    QVERIFY(!store.retry());
    QCOMPARE(failures.size(), 2);
    // Neither read, nor moved, nor written over, long past the time a damaged file is moved.
    QTest::qWait(2500);
    // The newer file keeps its exact bytes, and no aside copy appears.
    QVERIFY(readBytes(path) == bytes);
    QCOMPARE(entriesBelow(folder.path()), QStringList{u"shortlist.json"_s});

    // A list this version reads again: changes go on.
    QVERIFY(writeBytes(path, serializeShortlistFile({entryNamed(u"陈三"_s)})));
    // Once the path holds a list this version reads, retry succeeds and lifts the read-only state.
    QVERIFY(store.retry());
    store.add({entryNamed(u"陈四"_s)});
    // The list now starts from the file's 陈三, so the store re-read the file rather than keeping
    // what it held before.
    QCOMPARE(namesAndNotesOnDisk(path), (QStringList{u"陈三"_s, u"陈四"_s}));
}

void ShortlistStoreTest::changeThatWouldOutgrowTheFileIsRefused_data()
{
    QTest::addColumn<QString>("change");

    QTest::newRow("a name with a long note") << u"add"_s;
    QTest::newRow("a long note on a kept name") << u"note"_s;
    QTest::newRow("many names at once, as an import adds them") << u"import"_s;
}

void ShortlistStoreTest::changeThatWouldOutgrowTheFileIsRefused()
{
    QFETCH(QString, change);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"shortlist.json"_s);
    // A list as large as the file may be, less than a long note: names of one length, so that
    // each adds as much as the next.
    const auto longNoted = [](int i) {
        // Numbers padded to four digits make every name the same length, each with a
        // 9,000-character note.
        return entryNamed(u"陈%1"_s.arg(i, 4, 10, QLatin1Char('0')), QString(9'000, u'好'));
    };
    const QList<ShortlistEntry> shortNoted{entryNamed(u"陈短"_s)};
    // one is the size of a file with the short entry and one long entry. each is what one more
    // long entry adds: the size with two long entries minus one.
    const qsizetype one = serializeShortlistFile(shortNoted + QList{longNoted(0)}).size();
    const qsizetype each =
        serializeShortlistFile(shortNoted + QList{longNoted(0), longNoted(1)}).size() - one;
    QList<ShortlistEntry> kept = shortNoted;
    // Adds 1 + (max − one) / each long entries, leaving the file at or under the limit with less
    // than each bytes to spare. For example, max 100, one 30 and each 20 give 1 + 70/20 = 4
    // entries, a size of 30 + 3×20 = 90 and a room of 10.
    for (int i = 0; i < int(1 + (maxShortlistFileSize - one) / each); ++i)
        kept.append(longNoted(i));
    // Room left for a short name, not for a note of 10,000 characters.
    if (maxShortlistFileSize - serializeShortlistFile(kept).size() < 1'000)
        kept.removeLast();
    const QByteArray file = serializeShortlistFile(kept);
    // The room left is at least 1,000 bytes and under 30,000: enough for a short name, but not for
    // a note of maxShortlistNoteLength characters or 2,000 imported names.
    QVERIFY(maxShortlistFileSize - file.size() >= 1'000 &&
            maxShortlistFileSize - file.size() < 30'000);
    QVERIFY(writeBytes(path, file));
    ShortlistStore store(path);
    QCOMPARE(store.load(), std::nullopt);
    QCOMPARE(store.entries(), kept);
    // The spy is set after load, so it counts only failures caused by the change below.
    QSignalSpy failures(&store, &ShortlistStore::failed);

    if (change == u"note") {
        // setNote returns false when the note would not fit.
        QVERIFY(!store.setNote(u"陈短"_s, QString(maxShortlistNoteLength, u'长')));
    } else {
        QList<ShortlistEntry> adding;
        if (change == u"add")
            adding.append(entryNamed(u"陈长"_s, QString(maxShortlistNoteLength, u'长')));
        // An import of 2,000 short names that together would not fit.
        for (int i = 0; change == u"import" && i < 2'000; ++i)
            adding.append(entryNamed(u"李%1"_s.arg(i)));
        const ShortlistAddition addition = store.add(adding);
        // The batch is all or nothing: no name is added, every name is refused, and told is set.
        QVERIFY(addition.added.isEmpty() && addition.told);
        QCOMPARE(addition.refused, namesOf(adding));
    }

    // Told, nothing kept of the change, nothing lost or moved aside, and the file reads as it is.
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.front().front().toString(), fullSentence);
    QCOMPARE(store.entries(), kept);
    // Refusing for size leaves nothing unsaved and does not make the store read-only.
    QVERIFY(!store.hasUnsavedChanges() && !store.isReadOnly());
    QVERIFY(readBytes(path) == file);
    QCOMPARE(entriesBelow(folder.path()), QStringList{u"shortlist.json"_s});
    QCOMPARE(namesAndNotesOnDisk(path), namesAndNotesOf(kept));
    // What fits still goes in.
    store.add({entryNamed(u"陈末"_s)});
    // The short name fits and is written at once.
    QVERIFY(!store.hasUnsavedChanges());
    QCOMPARE(namesAndNotesOnDisk(path), namesAndNotesOf(kept) + QStringList{u"陈末"_s});
}

void ShortlistStoreTest::fileThatIsNoFileRefusesChanges()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"shortlist.json"_s);
    // A folder where the list should be: it cannot be read, and it is not the store's to move.
    QVERIFY(QDir(folder.path()).mkpath(u"shortlist.json/inside"_s));
    const QStringList before = entriesBelow(folder.path());
    const QString sentence =
        u"无法读取候选名单文件 %1，候选名单暂时不能修改。"_s.arg(QDir::toNativeSeparators(path));
    ShortlistStore store(path);
    QSignalSpy failures(&store, &ShortlistStore::failed);

    // load reports that it cannot read the path, and the store goes read-only. Unlike a damaged
    // file, the folder is not moved.
    QCOMPARE(store.load(), sentence);
    QVERIFY(store.isReadOnly());
    // The refused name is not held in memory either.
    QCOMPARE(store.add({entryNamed(u"陈一"_s)}).refused, QStringList{u"陈一"_s});
    QVERIFY(!store.contains(u"陈一"_s));
    store.clear();
    QVERIFY(!store.retry());

    QCOMPARE(failures.size(), 3);
    // Every failure carries the same sentence, and the tree below the root is exactly as it was.
    for (const QList<QVariant> &failure : std::as_const(failures))
        QCOMPARE(failure.front().toString(), sentence);
    QCOMPARE(entriesBelow(folder.path()), before);

    QVERIFY(QDir(path).removeRecursively());
    // Once the folder is gone, retry succeeds even though no file exists yet, and the next add
    // creates the file.
    QVERIFY(store.retry());
    QVERIFY(!store.isReadOnly());
    store.add({entryNamed(u"陈一"_s)});
    QCOMPARE(namesAndNotesOnDisk(path), QStringList{u"陈一"_s});
}

void ShortlistStoreTest::lockOfACrashedCopyIsTakenOver()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"shortlist.json"_s);
    // runCopy, given --crash-holding-lock and the path, must run to its end with exit code 0 while
    // leaving a lock file beside the list.
    const CopyOutcome crashed = runCopy({u"--crash-holding-lock"_s, path});
    QVERIFY2(crashed.ranToEnd && crashed.exitCode == 0, qPrintable(crashed.output));
    QVERIFY(QFile::exists(path + u".lock"_s));
    ShortlistStore store(path);
    QCOMPARE(store.load(), std::nullopt);
    QSignalSpy failures(&store, &ShortlistStore::failed);

    store.add({entryNamed(u"陈一"_s)});

    // The leftover lock causes no failure.
    QCOMPARE(failures.size(), 0);
    QVERIFY(!store.hasUnsavedChanges());
    QCOMPARE(namesAndNotesOnDisk(path), QStringList{u"陈一"_s});
    // Only the list file remains, so the stale lock is gone after the write.
    QCOMPARE(entriesBelow(folder.path()), QStringList{u"shortlist.json"_s});
}

std::unique_ptr<QObject> makeShortlistStoreTest()
{
    // Ownership of the new test object passes to the caller through the unique_ptr.
    return std::make_unique<ShortlistStoreTest>();
}

#include "tst_shortliststore.moc"
