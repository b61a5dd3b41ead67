#pragma once

#include "shortlistentry.h"

#include <QString>
#include <QStringView>

// What the workbench's tables show of a full name, worked out offline from the name alone.
struct NameDescription
{
    QString reading;       // 拼音, as the names list paints it
    int totalGrid = 0;     // 总格, 0 when it cannot be reckoned
    // How 总格 sorts: 吉 first, then 半吉, then 凶, then names it cannot be reckoned for; by the
    // number within each.
    int totalGridOrder = 0;
    QString totalText;     // "24（吉）", or "—"
    QString hints;         // 提示: the words it sounds like, characters registration may refuse
    QString glosses;       // 字义: each given-name character's short meaning, "思：思考　彤：赤色"
    int strokes = 0;       // 笔画: the given name's standard strokes in all, 0 when unknown
    bool hasTease = false; // a 谐音 (same tones) among the hints, shown as a warning
};

// The description of `name`, whose surname is its first `surnameLength` characters: cheap
// enough to work out for every name of a long list that is sorted.
[[nodiscard]] NameDescription describeName(QStringView name, qsizetype surnameLength);
// The mark of a name from the classics that nobody has read in its line: shown in place of its
// 寓意, so that it never goes without it.
inline constexpr char16_t unreviewedMark[] = u"未审阅";

// What the table's 寓意 column shows of a name: what the reviewed collection says its given name
// means; the unreviewed mark for a name of the classics the collection does not hold; empty for
// any other name (typed, or from the character pools).
[[nodiscard]] QString meaningText(const ShortlistEntry &entry);
// The same as a sentence of the tooltip, or empty.
[[nodiscard]] QString meaningSentence(const ShortlistEntry &entry);

// The full insight into a drawn or kept name, on lines, and the line of the classics it comes
// from with its 寓意 or its unreviewed mark, for a row's tooltip and accessible description: worked
// out when asked for.
[[nodiscard]] QString entryDetails(const ShortlistEntry &entry);
