#pragma once

#include "shortlistchange.h"
#include "shortlistedits.h"
#include "shortlistentry.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

// What add() did with the entries it was given, by name.
struct ShortlistAddition
{
    QStringList added;        // new in the list
    QStringList alreadyThere; // the entry there is kept as it was
    QStringList refused;      // not a valid entry, or the store refuses changes
    // The store refused the change as a whole and has said why (failed()): it is read-only, or
    // the list would outgrow the file it is kept in.
    bool told = false;
};

// The shortlist a parent keeps, in one file shared by every running copy of the program (the
// format: shortlistfile.h).
//
// Nothing is written, and no folder made, before the first change. Each change is written at
// once, atomically, under a lock file beside the list (path + ".lock"; a lock left by a copy that
// crashed is taken over), and applied to what is on disk at that moment, so that two copies open
// at once lose nothing: additions of both stay, a removal stays removed, note edits of both apply.
// The lock is never waited for: while another copy holds it, the change shows at once and is
// written from a timer as soon as the lock is free (told when that takes seconds). A change that
// cannot be written stays in the list shown, is told, and is written with the next write that
// succeeds (retry() tries at once). A change that would make the file larger than
// maxShortlistFileSize, the most any copy reads, is refused and told, so that whatever the store
// writes, it reads back. The file is watched: when another copy changes it, the store reads it
// again and says what changed.
//
// A file that cannot be read as a shortlist is moved aside, untouched, under a new name beside
// it (shortlist.damaged-20261213-225100.json), never over an earlier one; found so when the store
// loads, the list starts empty; found so while the store is open (and still so two seconds later,
// as a program writing it in place may not have finished), the names the store shows are written
// anew. A file this user may not read, or that is no file, is left where it is, and the store
// refuses changes rather than replace it. So is a file of a later version of the program: it holds
// what this version cannot keep, so it is neither read nor moved nor written over.
class ShortlistStore : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShortlistStore)

public:
    // shortlist.json in the program's standard application-data folder.
    [[nodiscard]] static QString defaultPath();

    explicit ShortlistStore(QString path, QObject *parent = nullptr);
    // Makes a last attempt to write changes that are not yet saved.
    ~ShortlistStore() override;

    // Reads the file and starts watching it. Gives the sentence to tell the parent when the file
    // was not read as it was (kept aside, or left unread and the store refusing changes).
    [[nodiscard]] std::optional<QString> load();

    [[nodiscard]] const QString &path() const { return m_path; }
    // In the order the names were added.
    [[nodiscard]] const QList<ShortlistEntry> &entries() const { return m_entries; }
    [[nodiscard]] bool contains(const QString &name) const { return m_index.contains(name); }
    // The entry of that name, or nothing; valid until the list changes.
    [[nodiscard]] const ShortlistEntry *find(const QString &name) const;
    // The file could not be read: changes are refused until retry() reads it.
    [[nodiscard]] bool isReadOnly() const { return m_readOnlyReason.has_value(); }
    // Changes shown but not yet written, after a write failed.
    [[nodiscard]] bool hasUnsavedChanges() const { return !m_pending.isEmpty(); }

    // Adds the entries whose names are not there yet. An entry whose added time is not valid gets
    // the present moment; times are kept in UTC.
    ShortlistAddition add(const QList<ShortlistEntry> &entries);
    // Gives how many of the names were there.
    qsizetype remove(const QStringList &names);
    // False when the name is not there, the note is not valid, or the store refuses the change.
    bool setNote(const QString &name, const QString &note);
    // Removes the names shown at this moment; a name another copy added that this one has not
    // seen yet stays.
    void clear();
    // Writes the changes not yet saved, or, when the file could not be read, reads it again.
    // True when nothing is left unsaved and the store takes changes.
    bool retry();

Q_SIGNALS:
    // After entries() changed: by this store, or by another copy, seen when the file changed.
    void changed(const ShortlistChange &change);
    // A sentence to tell the parent: a change not written, a file kept aside.
    void failed(const QString &sentence);

private:
    struct WriteOutcome
    {
        bool lockBusy = false; // another copy holds the lock: nothing done
        bool refused = false;  // the edits not yet checked would outgrow the file: dropped
        QStringList sentences; // to tell the parent
    };

    // Applies new edits: written at once when possible, kept otherwise. False when they were
    // refused (and told).
    bool change(QList<ShortlistEdit> edits);
    // Writes what is pending and shows the outcome; while the lock is busy, tries again from a
    // timer. Gives whether the edits not yet checked were refused.
    bool commit();
    // Writes the pending edits onto what is on disk now, under the lock, waiting for it at most
    // `lockWaitMilliseconds`.
    [[nodiscard]] WriteOutcome writePending(int lockWaitMilliseconds);
    void waitForLock();
    // Reads the file again after the watcher saw something change.
    void checkFile();
    void checkDamage();
    void scheduleCheck();
    void watchFile();
    // Makes what the store shows m_disk with the pending edits applied, and says what changed.
    void showCurrent();
    // The known list becomes pending additions, for when the file is gone from under it.
    void keepKnownAsPending();
    void forgetDisk();
    void refuseChange();

    QString m_path;
    // The list as last read from or written to the file, and the file's bytes then (nothing when
    // there was no file).
    QList<ShortlistEntry> m_disk;
    std::optional<QByteArray> m_diskBytes;
    QList<ShortlistEdit> m_pending;
    // How many of m_pending fitted the file's bound when last written with the list on disk; the
    // rest are new, and are refused should they not fit.
    qsizetype m_checkedEdits = 0;
    // m_disk with m_pending applied: what the window shows.
    QList<ShortlistEntry> m_entries;
    QHash<QString, qsizetype> m_index;
    std::optional<QString> m_readOnlyReason;
    QFileSystemWatcher m_watcher;
    QTimer m_damageCheck;
    bool m_checkScheduled = false;
    // Tries pending edits again while another copy holds the lock.
    QTimer m_lockRetry;
    QElapsedTimer m_lockWaited;
    bool m_lockBusyTold = false;
};
