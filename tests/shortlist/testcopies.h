#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Copies of this test program that a test starts: another running program sharing a shortlist,
// or one test run again where it can prove what it should.

// The first argument of a copy names what it is for:
//   --add-names PATH PREFIX COUNT   adds PREFIX0, PREFIX1 … to the shortlist at PATH, one change at
//                                   a time, as a second running program would
//   --crash-holding-lock PATH       takes the lock of the shortlist at PATH and ends without
//                                   letting go of it, as a program that crashed while writing
//   --hold-lock PATH                takes the lock of the shortlist at PATH, writes "locked" and
//                                   holds it until its input ends, as a copy stuck while writing
//   --import-peak csv|names FILE    imports FILE and writes the most memory it ever held
//                                   ("peak N kB") and what the import said
//   --isolated KIND FOLDER TEST     makes FOLDER a small file system of its own or becomes a user
//                                   without privileges, then runs ShortlistFailuresTest::TEST
// Gives the copy's exit code, or nothing when the program was not started as a copy.
[[nodiscard]] std::optional<int> runAsCopy(int argc, char **argv);

// Runs a copy with the arguments and waits for it to end.
struct CopyOutcome
{
    bool ranToEnd = false;
    int exitCode = -1;
    QString output;
};
[[nodiscard]] CopyOutcome runCopy(const QStringList &arguments);

enum class Isolation
{
    // FOLDER becomes a tmpfs of 256 KiB in a mount namespace of the copy's own, so that the
    // disk can fill up, and be made read-only, without touching the machine's.
    SmallFileSystem,
    // The copy runs as the user nobody when started as root, who would pass every permission
    // check; FOLDER is that user's.
    Unprivileged,
};

// In a copy started by runIsolated(): the folder prepared for the test. Nothing otherwise.
[[nodiscard]] std::optional<QString> isolatedFolder();

// Runs the current test function, with its current data row, again in an isolated copy; the
// outcome there is the outcome here. Skips, saying why, when the machine cannot isolate a copy.
// Call it as the last thing the test function does outside the copy.
void runIsolated(Isolation isolation);
