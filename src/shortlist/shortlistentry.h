#pragma once

#include "codepoints.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Where a name drawn from the classics comes from.
struct ShortlistSource
{
    QString place; // 《诗经·卫风·硕人》, 屈原《离骚》
    QString line;  // the line the name comes from, plain text
    // The code-point positions in `line` of the name's characters, ascending.
    QList<qsizetype> marks;

    friend bool operator==(const ShortlistSource &, const ShortlistSource &) = default;
};
// Moved in memory as a whole when a list grows, as its parts are.
Q_DECLARE_TYPEINFO(ShortlistSource, Q_RELOCATABLE_TYPE);

// A name a parent keeps. Only what the parent chose is kept; what follows from the name (its
// reading, grids, warnings) is worked out again whenever it is shown.
struct ShortlistEntry
{
    QString name; // the full name as shown; the identity of the entry
    // How many of the name's characters (code points) are the surname.
    qsizetype surnameLength = 1;
    QString note;    // may be empty, may hold line breaks
    QDateTime added; // in UTC
    std::optional<ShortlistSource> source;
    // Offered by the workbench among the names nobody has read (未审阅), so that the mark goes
    // with the name wherever it shows. A name of the classics outside the reviewed collection is
    // marked whether or not this is set.
    bool unreviewed = false;

    friend bool operator==(const ShortlistEntry &, const ShortlistEntry &) = default;
};
Q_DECLARE_TYPEINFO(ShortlistEntry, Q_RELOCATABLE_TYPE);

// Bounds on what an entry holds, in UTF-16 units: far beyond any real name, note or line of verse,
// they keep a damaged or hostile file from filling the memory or the window.
inline constexpr qsizetype maxShortlistNameLength = 64;
inline constexpr qsizetype maxShortlistNoteLength = 10'000;
inline constexpr qsizetype maxShortlistPlaceLength = 200;
inline constexpr qsizetype maxShortlistLineLength = 2'000;

// The brackets that mark a name's characters in a line written out as CSV
// (晴窗细雨，〔清〕歌〔婉〕转); a line itself never holds them, so that the marks always read back.
inline constexpr char16_t shortlistMarkOpen = u'〔';
inline constexpr char16_t shortlistMarkClose = u'〕';

// The line with each of the name's characters in the mark brackets.
[[nodiscard]] QString markedLine(const ShortlistSource &source);

// Whether the entry can be kept as it is:
// - name: 1 to maxShortlistNameLength units of well-formed UTF-16, without white space or control
//   characters (a name file separates names by spaces);
// - surnameLength: 0 up to the number of characters of the name;
// - note: well-formed, no control characters but tabs and line breaks;
// - added: a valid time, in the years 1 to 9999;
// - source: place and line well-formed without control characters, the line without the mark
//   brackets, marks strictly ascending inside the line.
[[nodiscard]] bool isValidShortlistEntry(const ShortlistEntry &entry);
