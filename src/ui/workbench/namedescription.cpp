/*
 * Turns a name into display text. describeName runs analyseName once and reduces it to the
 * reading, the total grid and a key to sort it by, the hints, the glosses of the given name's
 * characters and its strokes. meaningText, meaningSentence and entryDetails add the reviewed
 * meaning, or the unreviewed mark when there is none, and the source line for a name from the
 * classics.
 */
#include "namedescription.h"

#include "insightformat.h"
#include "nameinsight.h"
#include "poolnames.h"
#include "reviewedclassics.h"
#include "sourcetext.h"
#include "surnameecho.h"

using namespace Qt::StringLiterals;

NameDescription describeName(QStringView name, qsizetype surnameLength)
{
    const NameInsight insight = analyseName(name, surnameLength);
    NameDescription description;
    description.reading = insight.reading.text;
    if (insight.grids) {
        const Grid &total = insight.grids->total;
        description.totalGrid = total.number;
        const int rank = total.verdict == Verdict::Good ? 0 : total.verdict == Verdict::Bad ? 2 : 1;
        // Sort key: good grids first, then neutral, then bad, and by number within each. For
        // example, a good 24 gives 24 and a bad 20 gives 2020. A name without grids gets 3000 and
        // sorts after every rank.
        description.totalGridOrder = rank * 1000 + total.number;
        description.totalText = u"%1（%2）"_s.arg(total.number).arg(verdictName(total.verdict));
    } else {
        description.totalText = u"—"_s;
        description.totalGridOrder = 3 * 1000;
    }

    QStringList hints;
    for (const HomophoneWarning &warning : insight.reading.warnings) {
        const bool exact = warning.tier == HomophoneTier::Exact;
        // Only exact-tier warnings set hasTease, whatever their category; near ones become hints
        // without it.
        description.hasTease = description.hasTease || exact;
        if (warning.category == surnameEchoCategory)
            hints.append(u"与姓同音「"_s + warning.word + u"」"_s);
        else
            hints.append((exact ? u"谐音「"_s : u"近音「"_s) + warning.word + u"」"_s);
    }
    for (const CharacterInsight &character : insight.characters) {
        // A Han character with standard level 0 gets a hint; characters that are not Han are not
        // flagged.
        if (character.isHan && character.standardLevel == 0)
            hints.append(u"「"_s + character.character + u"」非规范字"_s);
    }
    description.hints = hints.join(u"；"_s);
    QStringList glosses;
    for (const CharacterInsight &character : insight.characters) {
        // Surname characters and characters without a gloss are left out.
        if (!character.inSurname && !character.gloss.isEmpty())
            glosses.append(character.character + u"："_s + character.gloss);
    }
    description.glosses = glosses.join(u"　"_s);
    description.strokes = givenNameStrokes(insight);
    return description;
}

namespace {

QStringView givenNameOf(const ShortlistEntry &entry)
{
    QStringView given(entry.name);
    for (qsizetype i = 0; i < entry.surnameLength && !given.isEmpty(); ++i)
        given = given.sliced(given.front().isHighSurrogate() && given.size() > 1 ? 2 : 1);
    return given;
}

// What the reviewed names say the given name means: the classics' reading for a name from the
// classics, otherwise the pools' and then the classics'.
QString reviewedMeaningOf(const ShortlistEntry &entry)
{
    const QStringView given = givenNameOf(entry);
    // A name from the classics looks only at the classics' reviewed meanings, never at the pools'.
    if (entry.source)
        return reviewedMeaning(given);
    const QString fromPools = poolNameMeaning(given);
    return fromPools.isEmpty() ? reviewedMeaning(given) : fromPools;
}

bool isUnreviewed(const ShortlistEntry &entry)
{
    // A name from the classics counts as unreviewed whether or not its unreviewed flag is set.
    return entry.unreviewed || entry.source;
}

} // namespace

QString meaningText(const ShortlistEntry &entry)
{
    const QString meaning = reviewedMeaningOf(entry);
    if (!meaning.isEmpty())
        return meaning;
    // A reviewed name without a meaning shows nothing rather than the mark.
    return isUnreviewed(entry) ? QString::fromUtf16(unreviewedMark) : QString();
}

QString meaningSentence(const ShortlistEntry &entry)
{
    const QString meaning = reviewedMeaningOf(entry);
    if (!meaning.isEmpty())
        return u"寓意 "_s + meaning;
    if (isUnreviewed(entry))
        return QString::fromUtf16(unreviewedMark) +
               (entry.source ? u"：这个名字是按规则从句子里取出的，还没有人按原句读过，请自己斟酌它在句中的意思。"_s
                             : u"：这个名字是两个字随机组合的，还没有人读过，请自己斟酌两个字合起来的意思。"_s);
    return {};
}

QString entryDetails(const ShortlistEntry &entry)
{
    QString details = nameDetails(entry.name, entry.surnameLength);
    // Added only when there is something to say, so the details never end in a blank line.
    if (const QString meaning = meaningSentence(entry); !meaning.isEmpty())
        details += u'\n' + meaning;
    if (entry.source)
        details += u"\n出处 "_s + sourcePlaceAndLine(*entry.source);
    return details;
}
