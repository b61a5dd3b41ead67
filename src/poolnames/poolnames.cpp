/*
 * Builds both lookups from the compiled-in table. reviewedPoolNames scans every entry and keeps
 * those of the asked length, so a length other than 1 or 2 yields an empty list. poolNameMeaning
 * binary-searches the table, which only works because the entries are sorted by their characters.
 */
#include "poolnames.h"

#include "poolnamestable.h"

#include <algorithm>

namespace {

QString meaningOf(const PoolNamesTable::Entry &entry)
{
    // The table lives as long as the program: shared, not copied.
    return QString::fromRawData(
        reinterpret_cast<const QChar *>(PoolNamesTable::meaningText + entry.meaningStart),
        entry.meaningLength);
}

} // namespace

std::vector<PoolName> reviewedPoolNames(int length)
{
    std::vector<PoolName> names;
    for (const PoolNamesTable::Entry &entry : PoolNamesTable::entries) {
        if (entry.length != length)
            continue;
        PoolName name;
        name.length = entry.length;
        // Each UTF-16 code unit is widened into a char32_t as it stands; surrogate pairs are not
        // combined.
        for (std::size_t i = 0; i < entry.length; ++i)
            name.characters[i] = entry.characters[i];
        name.gender = static_cast<PoolNameGender>(entry.gender);
        name.meaning = meaningOf(entry);
        names.push_back(std::move(name));
    }
    return names;
}

QString poolNameMeaning(QStringView givenName)
{
    if (givenName.isEmpty() || givenName.size() > 2)
        return {};
    // Zero-initialised, so a one-character name leaves its second slot 0 and matches the table's
    // padding.
    std::array<char16_t, 2> key{};
    for (qsizetype i = 0; i < givenName.size(); ++i)
        key[std::size_t(i)] = givenName[i].unicode();
    const auto entries = PoolNamesTable::entries;
    // The projection compares whole two-unit arrays, in the table's own order.
    const auto found = std::ranges::lower_bound(entries, key, {}, &PoolNamesTable::Entry::characters);
    if (found == entries.end() || found->characters != key)
        return {};
    return meaningOf(*found);
}
