#include "shortliststore.h"

#include "shortlistdisk.h"
#include "shortlistfile.h"
#include "shortlistlog.h"
#include "shortlistmessages.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Another copy's write takes milliseconds: the change that found the lock busy tries again this
// often, and the parent hears of it only when the wait goes on this long.
constexpr int lockRetryMilliseconds = 100;
constexpr int lockPatienceMilliseconds = 3000;
// The last write as the program ends may wait for the lock: no window waits for it then.
constexpr int lockWaitAtExitMilliseconds = 5000;

// How long a file seen damaged while the store is open may take to be whole again.
constexpr int damageGraceMilliseconds = 2000;

QString lockPathOf(const QString &path)
{
    return path + u".lock"_s;
}

// What the file holds, compared with what the store knew of it.
struct DiskState
{
    enum class Kind
    {
        Missing,
        Unchanged,
        Read,
        Damaged,
        Newer,
        NoPermission,
        Unreadable
    };
    Kind kind = Kind::Missing;
    QList<ShortlistEntry> entries; // Read
    QByteArray bytes;              // Read
};

DiskState readDisk(const QString &path, const std::optional<QByteArray> &known)
{
    using Kind = DiskState::Kind;
    ShortlistDiskRead disk = readFileBounded(path, maxShortlistFileSize);
    switch (disk.status) {
    case ShortlistDiskRead::Status::Missing:
        return {Kind::Missing, {}, {}};
    case ShortlistDiskRead::Status::NoPermission:
        return {Kind::NoPermission, {}, {}};
    case ShortlistDiskRead::Status::Unreadable:
        return {Kind::Unreadable, {}, {}};
    case ShortlistDiskRead::Status::TooLarge:
        return {Kind::Damaged, {}, {}};
    case ShortlistDiskRead::Status::Read:
        break;
    }
    if (known && *known == disk.bytes)
        return {Kind::Unchanged, {}, {}};
    ShortlistFileContent content = parseShortlistFile(disk.bytes);
    switch (content.status) {
    case ShortlistFileContent::Status::Read:
        return {Kind::Read, std::move(content.entries), std::move(disk.bytes)};
    case ShortlistFileContent::Status::Newer:
        return {Kind::Newer, {}, {}};
    case ShortlistFileContent::Status::Damaged:
        break;
    }
    return {Kind::Damaged, {}, {}};
}

// A file of a later version is not damaged: it is kept as it is, unread.
bool isDamaged(const DiskState &state)
{
    return state.kind == DiskState::Kind::Damaged;
}

} // namespace

QString ShortlistStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/shortlist.json"_s;
}

ShortlistStore::ShortlistStore(QString path, QObject *parent)
    : QObject(parent), m_path(QFileInfo(path).absoluteFilePath())
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ShortlistStore::scheduleCheck);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &ShortlistStore::scheduleCheck);
    m_damageCheck.setSingleShot(true);
    m_damageCheck.setInterval(damageGraceMilliseconds);
    connect(&m_damageCheck, &QTimer::timeout, this, &ShortlistStore::checkDamage);
    m_lockRetry.setInterval(lockRetryMilliseconds);
    connect(&m_lockRetry, &QTimer::timeout, this, [this] {
        if (m_pending.isEmpty() || isReadOnly())
            m_lockRetry.stop();
        else
            commit();
    });
}

ShortlistStore::~ShortlistStore()
{
    if (!m_pending.isEmpty() && !isReadOnly())
        static_cast<void>(writePending(lockWaitAtExitMilliseconds));
}

std::optional<QString> ShortlistStore::load()
{
    using Kind = DiskState::Kind;
    m_readOnlyReason.reset();
    std::optional<QString> sentence;
    DiskState state = readDisk(m_path, m_diskBytes);
    if (isDamaged(state)) {
        // Moved under the lock, so that two copies starting at once neither both move it nor
        // move a list the other has just written in its place.
        QLockFile lock(lockPathOf(m_path));
        if (lock.tryLock(0)) {
            state = readDisk(m_path, m_diskBytes);
        } else if (lock.error() == QLockFile::LockFailedError) {
            // Another copy is writing, perhaps this very file anew: looked at again once it had
            // time to finish (checkDamage()), rather than waited for here.
            m_damageCheck.start();
            state = {Kind::Missing, {}, {}};
        }
        if (lock.isLocked() && isDamaged(state)) {
            if (const std::optional<QString> moved =
                    moveFileAside(m_path, QDateTime::currentDateTime())) {
                qCDebug(lcShortlist) << "the file was damaged and is moved aside";
                sentence = damagedFileMovedMessage(*moved);
                state = {Kind::Missing, {}, {}};
            }
        }
        if (isDamaged(state)) {
            m_readOnlyReason = damagedFileStuckMessage(m_path);
            forgetDisk();
        }
    }
    switch (state.kind) {
    case Kind::Missing:
        forgetDisk();
        break;
    case Kind::Read:
        m_disk = std::move(state.entries);
        m_diskBytes = std::move(state.bytes);
        break;
    case Kind::NoPermission:
    case Kind::Unreadable:
        m_readOnlyReason = fileNotReadableMessage(m_path, state.kind == Kind::NoPermission);
        forgetDisk();
        break;
    case Kind::Newer:
        m_readOnlyReason = newerFileKeptMessage(m_path);
        forgetDisk();
        break;
    case Kind::Unchanged:
    case Kind::Damaged:
        break;
    }
    if (m_readOnlyReason)
        sentence = m_readOnlyReason;
    watchFile();
    showCurrent();
    return sentence;
}

const ShortlistEntry *ShortlistStore::find(const QString &name) const
{
    const auto found = m_index.constFind(name);
    return found == m_index.cend() ? nullptr : &m_entries[*found];
}

ShortlistAddition ShortlistStore::add(const QList<ShortlistEntry> &entries)
{
    ShortlistAddition result;
    if (isReadOnly()) {
        for (const ShortlistEntry &entry : entries)
            result.refused.append(entry.name);
        result.told = true;
        refuseChange();
        return result;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<ShortlistEdit> edits;
    QSet<QString> adding;
    for (ShortlistEntry entry : entries) {
        entry.added = entry.added.isValid() ? entry.added.toUTC() : now;
        if (!isValidShortlistEntry(entry)) {
            result.refused.append(entry.name);
        } else if (contains(entry.name) || adding.contains(entry.name)) {
            result.alreadyThere.append(entry.name);
        } else {
            adding.insert(entry.name);
            result.added.append(entry.name);
            edits.append(ShortlistEdit::add(std::move(entry)));
        }
    }
    if (!change(std::move(edits))) {
        result.refused.append(std::exchange(result.added, {}));
        result.told = true;
    }
    return result;
}

qsizetype ShortlistStore::remove(const QStringList &names)
{
    if (isReadOnly()) {
        refuseChange();
        return 0;
    }
    QList<ShortlistEdit> edits;
    QSet<QString> removing;
    for (const QString &name : names) {
        if (contains(name) && !removing.contains(name)) {
            removing.insert(name);
            edits.append(ShortlistEdit::remove(name));
        }
    }
    const qsizetype count = edits.size();
    return change(std::move(edits)) ? count : 0;
}

bool ShortlistStore::setNote(const QString &name, const QString &note)
{
    if (isReadOnly()) {
        refuseChange();
        return false;
    }
    const ShortlistEntry *entry = find(name);
    if (!entry)
        return false;
    ShortlistEntry edited = *entry;
    edited.note = note;
    if (!isValidShortlistEntry(edited))
        return false;
    return entry->note == note || change({ShortlistEdit::setNote(name, note)});
}

void ShortlistStore::clear()
{
    if (isReadOnly()) {
        refuseChange();
        return;
    }
    QList<ShortlistEdit> edits;
    edits.reserve(m_entries.size());
    for (const ShortlistEntry &entry : std::as_const(m_entries))
        edits.append(ShortlistEdit::remove(entry.name));
    change(std::move(edits));
}

bool ShortlistStore::retry()
{
    if (isReadOnly()) {
        if (const std::optional<QString> sentence = load())
            Q_EMIT failed(*sentence);
        return !isReadOnly();
    }
    if (!m_pending.isEmpty())
        commit();
    return m_pending.isEmpty();
}

bool ShortlistStore::change(QList<ShortlistEdit> edits)
{
    if (edits.isEmpty())
        return true;
    m_pending.append(std::move(edits));
    return !commit();
}

bool ShortlistStore::commit()
{
    const WriteOutcome outcome = writePending(0);
    if (outcome.lockBusy) {
        waitForLock();
    } else {
        m_lockRetry.stop();
        m_lockWaited.invalidate();
        m_lockBusyTold = false;
    }
    watchFile();
    showCurrent();
    for (const QString &sentence : outcome.sentences)
        Q_EMIT failed(sentence);
    return outcome.refused;
}

void ShortlistStore::waitForLock()
{
    if (!m_lockRetry.isActive())
        m_lockRetry.start();
    if (!m_lockWaited.isValid())
        m_lockWaited.start();
    // Said once a wait, when it is longer than a write of another copy can explain.
    if (!m_lockBusyTold && m_lockWaited.hasExpired(lockPatienceMilliseconds)) {
        m_lockBusyTold = true;
        Q_EMIT failed(lockBusyMessage());
    }
}

ShortlistStore::WriteOutcome ShortlistStore::writePending(int lockWaitMilliseconds)
{
    using Kind = DiskState::Kind;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return {false, false, {writeFailedMessage(writeFailureAt(m_path, 0), m_path)}};
    const QString lockPath = lockPathOf(m_path);
    QLockFile lock(lockPath);
    if (!lock.tryLock(lockWaitMilliseconds)) {
        if (lock.error() == QLockFile::LockFailedError)
            return {true, false, {}};
        return {false, false, {writeFailedMessage(writeFailureAt(lockPath, 0), m_path)}};
    }

    WriteOutcome outcome;
    DiskState state = readDisk(m_path, m_diskBytes);
    switch (state.kind) {
    case Kind::Missing:
        forgetDisk();
        break;
    case Kind::Unchanged:
        break;
    case Kind::Read:
        m_disk = std::move(state.entries);
        m_diskBytes = std::move(state.bytes);
        break;
    case Kind::Damaged: {
        const std::optional<QString> moved = moveFileAside(m_path, QDateTime::currentDateTime());
        // Not written over; the change waits.
        if (!moved)
            return {false, false, {writeFailedMessage(WriteFailure::Other, m_path)}};
        outcome.sentences.append(damagedFileReplacedMessage(*moved));
        keepKnownAsPending();
        break;
    }
    case Kind::Newer:
        // Another copy, of a later version, wrote it: what it holds is not this store's to
        // replace. The changes are kept, unwritten.
        m_readOnlyReason = newerFileKeptMessage(m_path);
        forgetDisk();
        return {false, false, {*m_readOnlyReason}};
    case Kind::NoPermission:
        return {false, false, {writeFailedMessage(WriteFailure::NoPermission, m_path)}};
    case Kind::Unreadable:
        return {false, false, {writeFailedMessage(WriteFailure::Other, m_path)}};
    }
    if (m_pending.isEmpty())
        return outcome;

    QList<ShortlistEntry> written = applyShortlistEdits(m_disk, m_pending);
    QByteArray bytes = serializeShortlistFile(written);
    if (bytes.size() > maxShortlistFileSize && m_checkedEdits < m_pending.size()) {
        // A file this large would be refused by every copy that reads it, this one included:
        // the new edits are refused instead, and the list stays as it was.
        m_pending.resize(m_checkedEdits);
        outcome.refused = true;
        outcome.sentences.append(shortlistFullMessage());
        if (m_pending.isEmpty())
            return outcome;
        written = applyShortlistEdits(m_disk, m_pending);
        bytes = serializeShortlistFile(written);
    }
    if (bytes.size() > maxShortlistFileSize) {
        // Edits accepted before, which no longer fit beside what another copy added: kept.
        outcome.sentences.append(shortlistFullPendingMessage());
        return outcome;
    }
    m_checkedEdits = m_pending.size();
    if (const std::optional<WriteFailure> failure = writeFileAtomically(m_path, bytes)) {
        qCDebug(lcShortlist) << "a change could not be written, failure" << int(*failure);
        outcome.sentences.append(writeFailedMessage(*failure, m_path));
        return outcome;
    }
    m_disk = std::move(written);
    m_diskBytes = std::move(bytes);
    m_pending.clear();
    m_checkedEdits = 0;
    return outcome;
}

void ShortlistStore::scheduleCheck()
{
    // One look at the file for the burst of notices a single write of another copy makes.
    if (m_checkScheduled)
        return;
    m_checkScheduled = true;
    QTimer::singleShot(0, this, &ShortlistStore::checkFile);
}

void ShortlistStore::checkFile()
{
    using Kind = DiskState::Kind;
    m_checkScheduled = false;
    watchFile();
    if (isReadOnly())
        return;
    DiskState state = readDisk(m_path, m_diskBytes);
    switch (state.kind) {
    case Kind::Unchanged:
        return;
    case Kind::NoPermission:
    case Kind::Unreadable:
        // Kept as shown; the next write says what is wrong.
        return;
    case Kind::Missing:
        if (!m_diskBytes)
            return;
        forgetDisk();
        showCurrent();
        return;
    case Kind::Read:
        m_damageCheck.stop();
        m_disk = std::move(state.entries);
        m_diskBytes = std::move(state.bytes);
        showCurrent();
        return;
    case Kind::Newer:
        // A later version of the program wrote it: left as it is, and changes wait until it is
        // a list this version reads again.
        m_damageCheck.stop();
        m_readOnlyReason = newerFileKeptMessage(m_path);
        forgetDisk();
        showCurrent();
        Q_EMIT failed(*m_readOnlyReason);
        return;
    case Kind::Damaged:
        // Perhaps half written by a program that writes in place; looked at again once it had
        // time to finish.
        if (!m_damageCheck.isActive())
            m_damageCheck.start();
        return;
    }
}

void ShortlistStore::checkDamage()
{
    if (isReadOnly())
        return;
    const DiskState state = readDisk(m_path, m_diskBytes);
    if (!isDamaged(state)) {
        scheduleCheck();
        return;
    }
    // Still damaged: kept aside now, and the list shown written anew, before a copy that starts
    // meanwhile finds it, keeps it aside and starts empty.
    commit();
}

void ShortlistStore::watchFile()
{
    // The folder tells when the file appears or is replaced by a rename, which leaves a watch on
    // the file itself with the old file; until the folder exists, the nearest one above it does.
    const QString folder = nearestExistingFolder(QFileInfo(m_path).absolutePath());
    if (m_watcher.directories() != QStringList{folder}) {
        if (!m_watcher.directories().isEmpty())
            m_watcher.removePaths(m_watcher.directories());
        m_watcher.addPath(folder);
    }
    // The file itself tells of a change written in place, which the folder does not.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

void ShortlistStore::showCurrent()
{
    QList<ShortlistEntry> current = applyShortlistEdits(m_disk, m_pending);
    const ShortlistChange difference = shortlistChange(m_entries, current);
    // Indexed anew even when nothing changed by name: a merge may have moved entries.
    m_entries = std::move(current);
    m_index.clear();
    m_index.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_index.insert(m_entries[i].name, i);
    if (!difference.isEmpty())
        Q_EMIT changed(difference);
}

void ShortlistStore::keepKnownAsPending()
{
    QList<ShortlistEdit> edits;
    edits.reserve(m_disk.size() + m_pending.size());
    for (const ShortlistEntry &entry : std::as_const(m_disk))
        edits.append(ShortlistEdit::add(entry));
    // The known list was on disk, so it fits the file.
    m_checkedEdits += m_disk.size();
    edits.append(std::move(m_pending));
    m_pending = std::move(edits);
    forgetDisk();
}

void ShortlistStore::forgetDisk()
{
    m_disk.clear();
    m_diskBytes.reset();
}

void ShortlistStore::refuseChange()
{
    Q_EMIT failed(*m_readOnlyReason);
}
