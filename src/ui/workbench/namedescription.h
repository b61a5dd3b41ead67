#pragma once

#include "shortlistentry.h"

#include <QString>
#include <QStringView>

// What the workbench's tables show of a full name, worked out offline from the name alone.
struct NameDescription
{
    QString reading;       // 拼音, as the names list paints it
    int totalGrid = 0;     // 总格, 0 when it cannot be reckoned
    QString totalText;     // "24（吉）", or "—"
    QString hints;         // 提示: the words it sounds like, characters registration may refuse
    bool hasTease = false; // a 谐音 (same tones) among the hints, shown as a warning
};

// The description of `name`, whose surname is its first `surnameLength` characters: cheap
// enough to work out for every name of a long list that is sorted.
[[nodiscard]] NameDescription describeName(QStringView name, qsizetype surnameLength);
// The full insight into a drawn or kept name, on lines, and the line of the classics it comes
// from, for a row's tooltip and accessible description: worked out when asked for.
[[nodiscard]] QString entryDetails(const ShortlistEntry &entry);
