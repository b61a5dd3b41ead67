#include "namereading.h"

namespace {

QString readingText(const NameCharacters &characters)
{
    QString text;
    text.reserve(characters.size() * 6);
    const NameCharacter *previous = nullptr;
    for (const NameCharacter &character : characters) {
        // Characters without a reading that stood together in the name stay together.
        const bool joinsPrevious = previous && previous->readings.empty() &&
                                   character.readings.empty() &&
                                   previous->text.end() == character.text.begin();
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
    return readName(nameCharacters(name, surnameLength));
}

NameReading readName(const NameCharacters &characters)
{
    return {readingText(characters), findHomophones(characters)};
}
