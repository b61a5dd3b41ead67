/*
 * Turns split name characters into the text a list row shows and gathers its warnings.
 * readingText() joins each character's readings, and readName() adds the findHomophones() results
 * followed by any surname echo. The QStringView overload splits the name first and returns an
 * empty reading beyond describedNameLength.
 */
#include "namereading.h"

#include "surnameecho.h"

#include <algorithm>

namespace {

// Whether nothing but controls, which names leave out, stands between two characters of a name.
bool onlyControlsBetween(const NameCharacter &previous, const NameCharacter &next)
{
    // Both views point into the same caller string, so the units from the end of one to the start
    // of the next are what nameCharacters() skipped: "Anna" has none and is joined, while the
    // space in "An na" is no control and keeps the gap.
    const QChar *end = previous.text.data() + previous.text.size();
    const QStringView between(end, next.text.data());
    return std::ranges::all_of(between, [](QChar unit) { return isControlInName(unit.unicode()); });
}

QString readingText(const NameCharacters &characters)
{
    QString text;
    text.reserve(characters.size() * 6);
    const NameCharacter *previous = nullptr;
    for (const NameCharacter &character : characters) {
        // Characters without a reading that stood together in the name stay together.
        const bool joinsPrevious = previous && previous->readings.empty() &&
                                   character.readings.empty() &&
                                   onlyControlsBetween(*previous, character);
        if (previous && !joinsPrevious)
            text.append(u' ');
        if (character.readings.empty()) {
            text.append(character.text);
        } else {
            for (std::size_t i = 0; i < character.readings.size(); ++i) {
                if (i > 0)
                    text.append(u'/');
                text.append(syllableText(character.readings[i]));
            }
        }
        previous = &character;
    }
    return text;
}

} // namespace

NameReading readName(QStringView name, qsizetype surnameLength)
{
    const NameCharacters characters = nameCharacters(name, surnameLength);
    if (characters.size() > describedNameLength)
        return {};
    return readName(characters);
}

NameReading readName(const NameCharacters &characters)
{
    // The echo is appended after the homophone warnings, so it is always the last.
    NameReading reading{readingText(characters), findHomophones(characters)};
    if (std::optional<HomophoneWarning> echo = surnameEcho(characters))
        reading.warnings.append(std::move(*echo));
    return reading;
}
