/*
 * Lets the test program act as its own helper process. runAsCopy picks a mode by the first
 * argument and returns that mode's exit code, or nothing when no mode is named. runCopy starts
 * such a copy of the running executable and collects its exit code and merged output. runIsolated
 * reruns the current test function and data row in a copy that first enters a private tmpfs or
 * gives up root, and turns the copy's outcome into a pass, failure or skip here. The only shared
 * state is s_isolatedFolder. It is set inside an --isolated copy before the failures test is
 * built, and read through isolatedFolder().
 */
#include "testcopies.h"

#include "namesfile.h"
#include "shortlistcsv.h"
#include "shortliststore.h"
#include "shortlisttesting.h"
#include "shortlisttests.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <string>
#include <string_view>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The copy could not be isolated: the test skips, with the copy's output as the reason.
constexpr int cannotIsolateExitCode = 77;
// The user and group nobody on Debian.
constexpr uid_t unprivilegedId = 65534;

// Set only in an --isolated copy, after isolation succeeded and before the test object exists. It
// stays empty in the parent process.
std::optional<QString> s_isolatedFolder;

std::string failureOf(const char *what)
{
    // Pairs the failed step with the system's text for errno, so it must be called straight after
    // the failing call, before anything else can change errno.
    return std::string(what) + ": " + std::strerror(errno);
}

bool writeProcFile(const char *path, const std::string &content)
{
    // uid_map and gid_map take the whole mapping in a single write, so anything short of the full
    // size counts as a failure.
    const int descriptor = ::open(path, O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool written =
        ::write(descriptor, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    ::close(descriptor);
    return written;
}

// Runs before the program starts a thread: a new user namespace needs a single thread.
std::optional<std::string> enterSmallFileSystem(const char *folder)
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    // Root can make a mount namespace directly. Anyone else needs a user namespace first, inside
    // which they are root and may mount.
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return failureOf("unshare(CLONE_NEWNS)");
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return failureOf("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
        // setgroups must be denied before an unprivileged process may write gid_map. Each map
        // makes root inside the namespace the caller's own id outside, one id wide; for example,
        // uid 1000 writes "0 1000 1".
        if (!writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return failureOf("mapping the user into the new user namespace");
    }
    // Mounts made here must not reach the machine's mount table.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return failureOf("making the mounts private");
    // With mode 0700 only the copy's user can enter the folder. At 256 KiB, a test can fill it
    // with a few writes.
    if (::mount("tmpfs", folder, "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0700") != 0)
        return failureOf("mounting a tmpfs of 256 KiB");
    return std::nullopt;
}

// Root passes every permission check, so a root copy hands the folder to nobody and switches to
// that user. A non-root copy is already unprivileged and changes nothing.
std::optional<std::string> becomeUnprivileged(const char *folder)
{
    if (::geteuid() != 0)
        return std::nullopt;
    if (::chown(folder, unprivilegedId, unprivilegedId) != 0)
        return failureOf("handing the folder to nobody");
    // The groups and the group id go before the user id, because once the process is nobody it can
    // no longer change them.
    if (::setgroups(0, nullptr) != 0 || ::setgid(unprivilegedId) != 0 ||
        ::setuid(unprivilegedId) != 0)
        return failureOf("becoming the user nobody");
    // A process that changed its user cannot be inspected by itself, which LeakSanitizer needs.
    ::prctl(PR_SET_DUMPABLE, 1);
    return std::nullopt;
}

std::optional<Isolation> isolationNamed(std::string_view name)
{
    if (name == "small-filesystem")
        return Isolation::SmallFileSystem;
    if (name == "unprivileged")
        return Isolation::Unprivileged;
    return std::nullopt;
}

// The inverse of isolationNamed. Both spellings must stay in step, because the parent passes this
// name on the command line that the copy parses.
QString nameOf(Isolation isolation)
{
    switch (isolation) {
    case Isolation::SmallFileSystem:
        return u"small-filesystem"_s;
    case Isolation::Unprivileged:
        // Falls through to the return after the switch, so every path yields a name.
        break;
    }
    return u"unprivileged"_s;
}

int runIsolatedCopy(int argc, char **argv)
{
    // Expects program, --isolated, KIND, FOLDER and TEST. Exit code 2 marks a malformed command
    // line.
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s --isolated KIND FOLDER TEST\n", argv[0]);
        return 2;
    }
    const std::optional<Isolation> isolation = isolationNamed(argv[2]);
    if (!isolation) {
        std::fprintf(stderr, "no isolation named %s\n", argv[2]);
        return 2;
    }
    // A failure is printed to stdout, which runCopy merges with stderr. The copy then exits 77,
    // and the parent skips with this line as its reason.
    const std::optional<std::string> failure = *isolation == Isolation::SmallFileSystem
                                                   ? enterSmallFileSystem(argv[3])
                                                   : becomeUnprivileged(argv[3]);
    if (failure) {
        std::printf("this machine cannot isolate a copy of the test: %s\n", failure->c_str());
        return cannotIsolateExitCode;
    }
    // Only the program name reaches QCoreApplication, so Qt never sees the copy's own arguments.
    int applicationArgc = 1;
    QCoreApplication application(applicationArgc, argv);
    s_isolatedFolder = QString::fromLocal8Bit(argv[3]);
    const std::unique_ptr<QObject> test = makeShortlistFailuresTest();
    // QTest gets a fresh argument list of the program name and "function" or "function:tag", so
    // only that one function and data row run.
    return QTest::qExec(test.get(), {QString::fromLocal8Bit(argv[0]), QString::fromUtf8(argv[4])});
}

int addNames(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s --add-names PATH PREFIX COUNT\n", argv[0]);
        return 2;
    }
    int applicationArgc = 1;
    QCoreApplication application(applicationArgc, argv);
    ShortlistStore store(QString::fromLocal8Bit(argv[2]));
    if (const std::optional<QString> sentence = store.load()) {
        std::fprintf(stderr, "%s\n", qPrintable(*sentence));
        return 1;
    }
    const QString prefix = QString::fromUtf8(argv[3]);
    // atoi yields 0 for a count it cannot read, and then nothing is added.
    const int count = std::atoi(argv[4]);
    for (int i = 0; i < count; ++i) {
        // The result of add is ignored. Whether the change reached the disk is judged below by
        // hasUnsavedChanges.
        static_cast<void>(store.add({entryNamed(prefix + QString::number(i))}));
        // While another copy writes, the change waits for the lock, as a window would.
        const QDeadlineTimer deadline(60'000);
        while (store.hasUnsavedChanges() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // A change still unsaved after the deadline fails the copy, naming the entry; for example,
        // PREFIX3 when i is 3.
        if (store.hasUnsavedChanges()) {
            std::fprintf(stderr, "%s%d was not saved\n", argv[3], i);
            return 1;
        }
    }
    return 0;
}

int crashHoldingLock(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    int applicationArgc = 1;
    QCoreApplication application(applicationArgc, argv);
    QLockFile lock(QString::fromLocal8Bit(argv[2]) + u".lock"_s);
    // tryLock(0) gives up at once, so exit code 1 means another process already holds the lock.
    if (!lock.tryLock(0))
        return 1;
    // Ends here, the lock file left behind with this process's id in it.
    std::_Exit(0);
}

int holdLock(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    int applicationArgc = 1;
    QCoreApplication application(applicationArgc, argv);
    QLockFile lock(QString::fromLocal8Bit(argv[2]) + u".lock"_s);
    if (!lock.tryLock(0))
        return 1;
    // The line is flushed at once, so anyone reading the output sees it while the lock is still
    // held.
    std::printf("locked\n");
    std::fflush(stdout);
    // Holds the lock until stdin reaches end of file, for example when the starting process closes
    // its write channel or ends.
    while (std::getchar() != EOF) {
    }
    return 0;
}

int importPeak(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    int applicationArgc = 1;
    QCoreApplication application(applicationArgc, argv);
    const QString path = QString::fromLocal8Bit(argv[3]);
    // Every name is given a one-character surname, so the import does no other surname work.
    const auto oneCharacterSurname = [](QStringView) -> qsizetype {
        return 1;
    };
    // Any format other than "names" is read as shortlist CSV.
    const ShortlistImport imported = std::string_view(argv[2]) == "names"
                                         ? importNamesFile(path, oneCharacterSurname)
                                         : importShortlistCsv(path, oneCharacterSurname);
    // ru_maxrss is the process's peak resident size. On Linux it is in kilobytes, and it covers
    // QCoreApplication and the import together.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Two lines, "peak N kB" then the failure sentence or "read"; hugeFilesTakeLittleMemory
    // matches exactly this shape.
    std::printf("peak %ld kB\n%s\n", usage.ru_maxrss,
                imported.failure ? qPrintable(*imported.failure) : "read");
    return 0;
}

} // namespace

// Returns nothing for a program started without arguments, or whose first argument names no mode.
std::optional<int> runAsCopy(int argc, char **argv)
{
    if (argc < 2)
        return std::nullopt;
    const std::string_view mode = argv[1];
    if (mode == "--add-names")
        return addNames(argc, argv);
    if (mode == "--crash-holding-lock")
        return crashHoldingLock(argc, argv);
    if (mode == "--hold-lock")
        return holdLock(argc, argv);
    if (mode == "--import-peak")
        return importPeak(argc, argv);
    if (mode == "--isolated")
        return runIsolatedCopy(argc, argv);
    return std::nullopt;
}

CopyOutcome runCopy(const QStringList &arguments)
{
    QProcess copy;
    // stderr is merged into stdout, so output holds usage messages, isolation failures and test
    // logs alike.
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QCoreApplication::applicationFilePath(), arguments);
    CopyOutcome outcome;
    // A copy still running after 240 s, or one that crashed, does not count as ranToEnd.
    outcome.ranToEnd = copy.waitForFinished(240'000) && copy.exitStatus() == QProcess::NormalExit;
    outcome.exitCode = copy.exitCode();
    outcome.output = QString::fromUtf8(copy.readAll());
    return outcome;
}

std::optional<QString> isolatedFolder()
{
    return s_isolatedFolder;
}

void runIsolated(Isolation isolation)
{
    // The QTemporaryDir removes the folder when this function returns, which is after the copy has
    // ended.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The function name and data tag are joined as "function:tag", the form QTest accepts to
    // select one row.
    QString test = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *tag = QTest::currentDataTag())
        test += u':' + QString::fromUtf8(tag);

    const CopyOutcome outcome = runCopy({u"--isolated"_s, nameOf(isolation), folder.path(), test});
    // 77 counts as a skip only when the copy exited normally, so a crash is still a failure.
    if (outcome.ranToEnd && outcome.exitCode == cannotIsolateExitCode)
        QSKIP(qPrintable(outcome.output.trimmed()));
    QVERIFY2(outcome.ranToEnd && outcome.exitCode == 0, qPrintable(outcome.output));
    // A test that found there that it could prove nothing skipped there.
    static const QRegularExpression skipped(u"^SKIP +:.*$"_s, QRegularExpression::MultilineOption);
    // QTest prints a line starting "SKIP" and a colon for a skipped test. The first such line in
    // the copy's output becomes the skip reason here.
    if (const QRegularExpressionMatch match = skipped.match(outcome.output); match.hasMatch())
        QSKIP(qPrintable(match.captured()));
}
