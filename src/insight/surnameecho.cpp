/*
 * Compares each given-name character with each surname character over all their readings, with
 * tones ignored, and returns a Near warning for the first match, searching in given-name order and
 * then surname order.
 */
#include "surnameecho.h"

std::optional<HomophoneWarning> surnameEcho(const NameCharacters &characters)
{
    for (const NameCharacter &given : characters) {
        if (given.inSurname)
            continue;
        for (const NameCharacter &surname : characters) {
            if (!surname.inSurname)
                continue;
            for (const SyllableId surnameReading : surname.readings) {
                for (const SyllableId givenReading : given.readings) {
                    // Toneless comparison: 陈 and 辰 both give chen and match; a character without
                    // readings never enters the loop, so it never matches.
                    if (tonelessOf(surnameReading) != tonelessOf(givenReading))
                        continue;
                    HomophoneWarning echo;
                    echo.word = surname.text.toString() + given.text.toString();
                    echo.reading = tonelessText(tonelessOf(surnameReading)).toString();
                    echo.category = QString::fromUtf16(surnameEchoCategory);
                    echo.tier = HomophoneTier::Near;
                    return echo;
                }
            }
        }
    }
    return std::nullopt;
}
