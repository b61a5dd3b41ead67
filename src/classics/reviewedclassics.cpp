#include "reviewedclassics.h"

#include "classicstables.h"

#include <QHash>

namespace {

const ClassicsTables::ReviewedName *entryOf(const ClassicName &name)
{
    const auto entries = ClassicsTables::reviewedNames;
    return name.reviewed >= 0 && std::size_t(name.reviewed) < entries.size()
               ? &entries[std::size_t(name.reviewed)]
               : nullptr;
}

QString nameText(const ClassicsTables::ReviewedName &entry)
{
    return QString(reinterpret_cast<const QChar *>(entry.characters.data()), entry.length);
}

ClassicBook bookOf(const ClassicsTables::ReviewedName &entry)
{
    using namespace ClassicsTables;
    return static_cast<ClassicBook>(poems[lines[entry.line].poem].book);
}

} // namespace

std::vector<ClassicName> reviewedClassicNames(ClassicBooks books, int length)
{
    std::vector<ClassicName> names;
    QHash<QString, std::size_t> met; // a name's place in `names`
    const auto entries = ClassicsTables::reviewedNames;
    // The table is in book order, so the first entry of a name is from its first chosen book.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ClassicsTables::ReviewedName &entry = entries[i];
        if (entry.length != length || !books.contains(bookOf(entry)))
            continue;
        if (met.contains(nameText(entry)))
            continue;
        met.insert(nameText(entry), names.size());
        ClassicName name;
        name.length = entry.length;
        name.line = entry.line;
        name.reviewed = std::int32_t(i);
        for (std::size_t c = 0; c < entry.length; ++c) {
            name.characters[c] = entry.characters[c];
            name.positions[c] = entry.positions[c];
        }
        names.push_back(name);
    }
    return names;
}

QString meaningOf(const ClassicName &name)
{
    const auto *entry = entryOf(name);
    return entry ? ClassicsTables::tableString(ClassicsTables::poolText(entry->meaning))
                 : QString();
}

SuitedGender reviewedGender(const ClassicName &name)
{
    const auto *entry = entryOf(name);
    return entry ? static_cast<SuitedGender>(entry->gender) : SuitedGender::Either;
}

QString reviewedMeaning(QStringView givenName)
{
    // Built on the first call: each name and its first entry. The table is walked from its end, as
    // an insert replaces, so that the entry of the first book is the one left.
    static const QHash<QString, std::size_t> entryOfName = [] {
        QHash<QString, std::size_t> map;
        const auto entries = ClassicsTables::reviewedNames;
        for (std::size_t i = entries.size(); i-- > 0;)
            map.insert(nameText(entries[i]), i);
        return map;
    }();
    const auto found = entryOfName.constFind(givenName.toString());
    if (found == entryOfName.cend())
        return {};
    return ClassicsTables::tableString(
        ClassicsTables::poolText(ClassicsTables::reviewedNames[*found].meaning));
}
