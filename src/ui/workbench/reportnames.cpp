/*
 * Turns the kept shortlist entries into the report's records, one per entry and in the entries'
 * order. For each entry it analyses the name once, then copies the reading, the 寓意 column's text,
 * the source's place, line and marks, and each character's readings, gloss and strokes. It then
 * adds either five worded grid lines with 三才, or the single reason given when no grids could be
 * reckoned, followed by the warnings and the note.
 */
#include "reportnames.h"

#include "fivegrids.h"
#include "insightformat.h"
#include "namedescription.h"
#include "nameinsight.h"

using namespace Qt::StringLiterals;

namespace {

// One grid as a line of the report, such as "人格 24（element，verdict）"; a space and the grid's
// description follow only when it has one.
QString gridLine(const QString &name, const Grid &grid)
{
    QString line = u"%1 %2（%3，%4）"_s.arg(name)
                       .arg(grid.number)
                       .arg(elementName(grid.element), verdictName(grid.verdict));
    if (!grid.description.isEmpty())
        line += u' ' + grid.description;
    return line;
}

ReportName reportName(const ShortlistEntry &entry)
{
    const NameInsight insight = analyseName(entry.name, entry.surnameLength);
    ReportName name;
    name.name = entry.name;
    name.reading = insight.reading.text;
    name.meaning = meaningText(entry);
    // An entry without a source leaves place, line and marks at their defaults.
    if (entry.source) {
        name.place = entry.source->place;
        name.line = entry.source->line;
        for (const qsizetype mark : entry.source->marks)
            name.marks.append(int(mark));
    }
    for (const CharacterInsight &character : insight.characters) {
        ReportCharacter written;
        written.character = character.character;
        // Several readings of one character are kept together, separated by slashes.
        written.reading = character.readings.join(u'/');
        written.meaning = character.gloss;
        written.strokes = character.strokes;
        written.kangxiStrokes = character.kangxiStrokes;
        written.surname = character.inSurname;
        name.characters.append(written);
    }
    if (insight.grids) {
        const FiveGrids &grids = *insight.grids;
        name.grids = {gridLine(u"天格"_s, grids.heaven), gridLine(u"人格"_s, grids.person),
                      gridLine(u"地格"_s, grids.earth), gridLine(u"外格"_s, grids.outer),
                      gridLine(u"总格"_s, grids.total)};
        name.threeTalents = threeTalents(grids);
    } else {
        // Without grids, the list still holds one line, the reason, instead of none.
        name.grids = {noGridsReason(insight)};
    }
    name.warnings = warningLines(insight);
    name.note = entry.note;
    return name;
}

} // namespace

QList<ReportName> reportNames(const QList<ShortlistEntry> &entries)
{
    QList<ReportName> names;
    names.reserve(entries.size());
    for (const ShortlistEntry &entry : entries)
        names.append(reportName(entry));
    return names;
}
