/*
 * Judges whether a given name, joined to the family's surname, keeps the conditions a parent set.
 * The constructor reads the surname's characters and their strokes once. accepts runs the cheap
 * checks on the given name alone first. Only when a tone, grid or sound condition is on does it
 * build the full name's characters, surname first, for hasSameTones, hasBadGrids and soundsWrong
 * in that order; any one failing rejects the name.
 */
#include "namecheck.h"

#include "characterdata.h"
#include "fivegrids.h"
#include "hancharacters.h"
#include "homophones.h"
#include "surnameecho.h"

#include <algorithm>

namespace {

// The tone a character is read with in the name: that of its first shown reading.
int toneIn(const NameCharacter &character)
{
    // A character with no reading gets 0, a tone that hasSameTones never counts as shared.
    return character.readings.empty() ? 0 : toneOf(character.readings.front());
}

} // namespace

NameCheck::NameCheck(const NameConditions &conditions)
    : m_conditions(conditions), m_surname(surnameText(conditions))
{
    m_surnameEntries = nameCharacters(m_surname, m_surname.size());
    for (const NameCharacter &character : std::as_const(m_surnameEntries))
        m_surnameStrokes.append(character.kangxiStrokes);
}

bool NameCheck::accepts(const GivenName &given) const
{
    if (m_conditions.avoidRepeats && hasRepeats(given))
        return false;
    if (m_conditions.maxGivenStrokes > 0 && hasTooManyStrokes(given))
        return false;
    // With none of the checks below asked for, the full name need not be built.
    if (!m_conditions.avoidSameTones && !m_conditions.avoidBadGrids &&
        !m_conditions.avoidHomophones && !m_conditions.avoidNearHomophones)
        return true;

    // The full name's characters: the surname's as read once, the given name's from a buffer of
    // their own that their text points into.
    char16_t text[6];
    // The surname's entries come first. The six units of `text` hold three given characters even
    // when each needs a surrogate pair, and the views into it live only for this call.
    NameCharacters characters = m_surnameEntries;
    qsizetype at = 0;
    for (int i = 0; i < given.length; ++i) {
        const char32_t c = given.characters[std::size_t(i)];
        const qsizetype start = at;
        if (QChar::requiresSurrogates(c)) {
            text[at++] = QChar::highSurrogate(c);
            text[at++] = QChar::lowSurrogate(c);
        } else {
            text[at++] = char16_t(c);
        }
        characters.append(
            {QStringView(text + start, at - start), c, shownReadings(c), kangxiStrokes(c), false});
    }

    if (m_conditions.avoidSameTones && hasSameTones(characters))
        return false;
    if (m_conditions.avoidBadGrids && hasBadGrids(characters))
        return false;
    return !soundsWrong(characters);
}

bool NameCheck::hasRepeats(const GivenName &given) const
{
    const auto begin = given.characters.begin();
    const auto end = begin + given.length;
    // Any two equal characters anywhere in the name count, so both 依依 and 云山云 are refused.
    for (auto c = begin; c != end; ++c)
        if (std::find(c + 1, end, *c) != end)
            return true;
    return false;
}

bool NameCheck::hasTooManyStrokes(const GivenName &given) const
{
    int total = 0;
    for (int i = 0; i < given.length; ++i) {
        const int strokes = standardStrokes(given.characters[std::size_t(i)]);
        // A name whose strokes cannot be counted cannot be said to keep the limit.
        if (strokes <= 0)
            return true;
        // Standard-form strokes are summed: a limit of 20 refuses 12 + 9 = 21 and allows 11 + 9 =
        // 20.
        total += strokes;
    }
    return total > m_conditions.maxGivenStrokes;
}

bool NameCheck::hasSameTones(const NameCharacters &characters) const
{
    // Every run of three neighbouring characters of the full name counts, surname included, so a
    // one-character surname and a two-character given name form one run.
    for (qsizetype i = 0; i + 2 < characters.size(); ++i) {
        const int tone = toneIn(characters[i]);
        if (tone != 0 && toneIn(characters[i + 1]) == tone && toneIn(characters[i + 2]) == tone)
            return true;
    }
    return false;
}

bool NameCheck::hasBadGrids(const NameCharacters &characters) const
{
    QVarLengthArray<int, 3> given;
    // The given name's entries are those after the surname's. The grids use Kangxi counts, not the
    // standard ones the stroke limit uses.
    for (qsizetype i = m_surnameEntries.size(); i < characters.size(); ++i)
        given.append(characters[i].kangxiStrokes);
    const std::optional<FiveGrids> grids = fiveGrids(
        std::span<const int>(m_surnameStrokes.data(), std::size_t(m_surnameStrokes.size())),
        std::span<const int>(given.data(), std::size_t(given.size())));
    // A name whose grids cannot be reckoned cannot be said to avoid the bad numbers.
    if (!grids)
        return true;
    // Only the person, earth and total grids can refuse a name.
    return grids->person.verdict == Verdict::Bad || grids->earth.verdict == Verdict::Bad ||
           grids->total.verdict == Verdict::Bad;
}

bool NameCheck::soundsWrong(const NameCharacters &characters) const
{
    if (!m_conditions.avoidHomophones && !m_conditions.avoidNearHomophones)
        return false;
    // The surname's echo (陈辰) is of the near tier.
    if (m_conditions.avoidNearHomophones && surnameEcho(characters))
        return true;
    const QList<HomophoneWarning> warnings = findHomophones(characters);
    // An exact-tier warning refuses only under avoidHomophones, and any other tier only under
    // avoidNearHomophones.
    return std::any_of(warnings.begin(), warnings.end(), [this](const HomophoneWarning &warning) {
        return warning.tier == HomophoneTier::Exact ? m_conditions.avoidHomophones
                                                    : m_conditions.avoidNearHomophones;
    });
}
