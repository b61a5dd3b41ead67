/*
 * Renders a `NameInsight` either as plain tooltip text or as an HTML fragment, both built from the
 * same parts. `warningLines`, `strokesLine` and `noGridsReason` feed both outputs, so the two list
 * the same facts in the same order. A name marked too long skips everything else and gets one
 * sentence. Both outputs end with `fiveGridsCaveat`. `nameDetails` runs `analyseName` and puts the
 * cleaned, shortened name from `nameAsDescribed` above the text.
 */
#include "insightformat.h"

#include "surnameecho.h"

using namespace Qt::StringLiterals;

namespace {

// Indexed alongside `gridsInOrder`, so the two lists must keep the same order.
const QStringList gridNames{u"天格"_s, u"人格"_s, u"地格"_s, u"外格"_s, u"总格"_s};
// Indexed directly by `standardLevel`, so a Han character's level must be 0 to 3.
const QStringList levelNames{u"表外"_s, u"一级"_s, u"二级"_s, u"三级"_s};

// The grids in the order of gridNames.
QList<const Grid *> gridsInOrder(const FiveGrids &grids)
{
    return {&grids.heaven, &grids.person, &grids.earth, &grids.outer, &grids.total};
}

QString quoted(const QString &text)
{
    return u"「"_s + text + u"」"_s;
}

// One of the character's stroke counts, or why there is none.
QString countText(int strokes, const CharacterInsight &character)
{
    // A count of 0 or less reads 不详 for a Han character and （非汉字） for anything else.
    if (strokes > 0)
        return QString::number(strokes);
    return character.isHan ? u"不详"_s : u"（非汉字）"_s;
}

QString strokesText(const CharacterInsight &character)
{
    return countText(character.kangxiStrokes, character);
}

// The strokes a child writes the given name with, then the Kangxi counts of the whole name,
// labelled as 五格's alone: the two differ (陈 7 against 16) and a parent must not take one for
// the other. Empty for a name without characters.
QString strokesLine(const NameInsight &insight)
{
    if (insight.characters.isEmpty())
        return {};
    QStringList written;
    QStringList kangxi;
    // Surname characters are left out of the written list but kept in the Kangxi one. For 陈思彤 with
    // a surname length of 1, the line reads "笔画 思 9，彤 7；康熙笔画（用于五格）陈 16，思 9，彤 7".
    for (qsizetype i = 0; i < insight.characters.size(); ++i) {
        const CharacterInsight &character = insight.characters[i];
        if (i >= insight.surnameLength)
            written.append(character.character + u' ' + countText(character.strokes, character));
        kangxi.append(character.character + u' ' + strokesText(character));
    }
    QString line;
    // When every character belongs to the surname, only the Kangxi part is shown.
    if (!written.isEmpty())
        line = u"笔画 "_s + written.join(u"，"_s) + u"；"_s;
    return line + u"康熙笔画（用于五格）"_s + kangxi.join(u"，"_s);
}

QString warningText(const HomophoneWarning &warning)
{
    // The surname-echo category is tested before the tier, so those warnings get their own wording
    // whatever their tier.
    if (warning.category == surnameEchoCategory)
        return u"与姓同音："_s + quoted(warning.word) + u"名里有字和姓读音相同（"_s +
               warning.reading + u"），连起来念显得重复"_s;
    if (warning.tier == HomophoneTier::Exact)
        return u"谐音：读起来像"_s + quoted(warning.word);
    return u"近音：声调不同，读起来近似"_s + quoted(warning.word);
}

// Registration, banks and school records reliably take only the characters of the table.
QString registrationText(const CharacterInsight &character)
{
    QString text = quoted(character.character) + u"不在《通用规范汉字表》内"_s;
    if (!character.standardForm.isEmpty())
        text += u"，规范字写作"_s + quoted(character.standardForm);
    return text + u"，户口登记和银行等系统可能录不进去"_s;
}

bool needsRegistrationWarning(const CharacterInsight &character)
{
    // Only Han characters have a meaningful level, so other text never gets this warning.
    return character.isHan && character.standardLevel == 0;
}

QString tooLongText(const NameInsight &insight)
{
    return u"这个名字有 %1 个字，太长了，本程序不逐字分析。"_s.arg(insight.tooLongLength);
}

} // namespace

// The checks run in the same order as `fiveGrids` rejects a name. An empty name comes first, then
// the first non-Han character, then a missing surname or given name, then a shape beyond two and
// three characters, then the first unknown Kangxi count. A name with a Latin letter therefore
// reports the letter even if it is also too long.
QString noGridsReason(const NameInsight &insight)
{
    const qsizetype surname = insight.surnameLength;
    const qsizetype given = insight.characters.size() - surname;
    if (insight.characters.isEmpty())
        return u"没有可分析的字，算不出五格和三才。"_s;
    for (const CharacterInsight &character : insight.characters) {
        if (!character.isHan)
            return quoted(character.character) + u"不是汉字，算不出五格和三才。"_s;
    }
    if (surname == 0)
        return u"只有名，没有姓，算不出五格和三才。"_s;
    if (given == 0)
        return u"只有姓，没有名，算不出五格和三才。"_s;
    // When both the surname and given name exist, `surname > 2 || given > 3` catches any shape
    // that `fiveGrids` rejects.
    if (surname > 2 || given > 3)
        return u"五格只算一到两个字的姓配一到三个字的名。"_s;
    for (const CharacterInsight &character : insight.characters) {
        if (character.kangxiStrokes <= 0)
            return quoted(character.character) + u"的康熙笔画不详，算不出五格和三才。"_s;
    }
    // This is reached only if every check above passes and the grids are still absent.
    return u"算不出五格和三才。"_s;
}

QStringList warningLines(const NameInsight &insight)
{
    QStringList lines;
    // Homophone warnings come first, in their own order, and then registration warnings in
    // character order.
    for (const HomophoneWarning &warning : insight.reading.warnings)
        lines.append(warningText(warning));
    for (const CharacterInsight &character : insight.characters) {
        if (needsRegistrationWarning(character))
            lines.append(registrationText(character));
    }
    return lines;
}

namespace {

QString tableCell(const QString &tag, const QString &text, const QString &attributes = {})
{
    // Only the text is escaped; the tag and attributes are inserted as given.
    return u"<"_s + tag + attributes + u">"_s + text.toHtmlEscaped() + u"</"_s + tag + u">"_s;
}

// A row of the table; a grid row's last cell spans the two last columns of a character row.
QString tableRow(const QString &tag, const QStringList &cells, bool lastSpansTwo = false)
{
    QString row = u"<tr>"_s;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // Grid rows have four cells against the five columns of character rows, so their last cell
        // spans two columns to fill the width.
        const bool spans = lastSpansTwo && i == cells.size() - 1;
        row += tableCell(tag, cells[i], spans ? u" colspan=\"2\""_s : QString());
    }
    return row + u"</tr>\n"_s;
}

// Escaped, with a break opportunity (a zero-width space) in every run of more than 20 characters
// without one, so that a long run of letters does not widen the view past its window.
QString breakableHtml(const QString &text)
{
    constexpr qsizetype longestRun = 20;
    QString broken;
    broken.reserve(text.size() + text.size() / longestRun);
    qsizetype run = 0;
    for (const QChar character : text) {
        // Whitespace resets the count. After 20 non-space characters, a zero-width space goes
        // before the 21st and the count restarts at 1. Twenty-five letters become 20, a break,
        // then 5.
        run = character.isSpace() ? 0 : run + 1;
        // A break is never put before a low surrogate, so a surrogate pair stays whole and the
        // break moves to the next character.
        if (run > longestRun && !character.isLowSurrogate()) {
            broken.append(QChar(0x200B));
            run = 1;
        }
        broken.append(character);
    }
    // Escaping happens after the breaks are inserted, so no break lands inside an entity such as
    // `&amp;`.
    return broken.toHtmlEscaped();
}

} // namespace

QString insightText(const NameInsight &insight)
{
    if (insight.tooLongLength > 0)
        return tooLongText(insight);
    QStringList lines{insight.reading.text};
    lines += warningLines(insight);

    // A line per meaning: glosses hold "；" and "，" themselves.
    for (const CharacterInsight &character : insight.characters) {
        // Every character with a non-empty gloss gets a line, surname characters included.
        if (!character.gloss.isEmpty())
            lines.append(u"字义 "_s + character.character + u"："_s + character.gloss);
    }
    if (const QString strokes = strokesLine(insight); !strokes.isEmpty())
        lines.append(strokes);

    // The numbers and their verdicts only: a tooltip is read at a glance, and a sentence of fate
    // there would weigh more than a folk reckoning should.
    if (insight.grids) {
        const QList<const Grid *> grids = gridsInOrder(*insight.grids);
        for (qsizetype i = 0; i < grids.size(); ++i) {
            // Each line reads like "天格 17（金，吉）", without the number's description.
            lines.append(gridNames[i] + u' ' + QString::number(grids[i]->number) + u"（"_s +
                         elementName(grids[i]->element).toString() + u"，"_s +
                         verdictName(grids[i]->verdict).toString() + u"）"_s);
        }
        lines.append(u"三才 "_s + threeTalents(*insight.grids));
    } else {
        lines.append(noGridsReason(insight));
    }
    // The caveat closes the text whether or not there are grids.
    lines.append(fiveGridsCaveat());
    return lines.join(u'\n');
}

QString insightHtml(const NameInsight &insight)
{
    if (insight.tooLongLength > 0)
        return u"<p>"_s + tooLongText(insight).toHtmlEscaped() + u"</p>\n"_s;
    // The reading goes through `breakableHtml` because it may hold a long run of letters.
    QString html = u"<p><b>读音</b> "_s + breakableHtml(insight.reading.text) + u"</p>\n"_s;
    for (const QString &warning : warningLines(insight))
        html += u"<p>"_s + warning.toHtmlEscaped() + u"</p>\n"_s;
    if (const QString strokes = strokesLine(insight); !strokes.isEmpty())
        html += u"<p>"_s + strokes.toHtmlEscaped() + u"</p>\n"_s;

    html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"_s;
    html += tableRow(u"th"_s, {u"字"_s, u"拼音"_s, u"康熙笔画"_s, u"规范字表"_s, u"字义"_s});
    for (const CharacterInsight &character : insight.characters) {
        const QString readings =
            character.readings.isEmpty() ? u"不详"_s : character.readings.join(u'/');
        // Readings and level stay empty for non-Han characters.
        const QString level = character.isHan ? levelNames[character.standardLevel] : QString();
        // The character cell is built by hand with `breakableHtml` so that a long run of letters
        // can wrap; the other cells are escaped by `tableCell`.
        html += u"<tr>"_s + u"<td>"_s + breakableHtml(character.character) + u"</td>"_s +
                tableCell(u"td"_s, character.isHan ? readings : QString()) +
                tableCell(u"td"_s, strokesText(character)) + tableCell(u"td"_s, level) +
                tableCell(u"td"_s, character.gloss) + u"</tr>\n"_s;
    }
    if (insight.grids) {
        html += tableRow(u"th"_s, {u"格"_s, u"数"_s, u"五行"_s, u"吉凶"_s}, true);
        const QList<const Grid *> grids = gridsInOrder(*insight.grids);
        for (qsizetype i = 0; i < grids.size(); ++i) {
            const Grid &grid = *grids[i];
            QString verdict = verdictName(grid.verdict).toString();
            // Only the HTML adds the number's description, in brackets after the verdict.
            if (!grid.description.isEmpty())
                verdict += u"（"_s + grid.description + u"）"_s;
            html += tableRow(u"td"_s,
                             {gridNames[i], QString::number(grid.number),
                              elementName(grid.element).toString(), verdict},
                             true);
        }
        html += u"</table>\n"_s;
        html += u"<p><b>三才</b> "_s + threeTalents(*insight.grids).toHtmlEscaped() + u"</p>\n"_s;
    } else {
        // The table is closed in both branches before the paragraph that follows.
        html += u"</table>\n"_s;
        html += u"<p>"_s + noGridsReason(insight).toHtmlEscaped() + u"</p>\n"_s;
    }
    return html + u"<p>"_s + fiveGridsCaveat().toHtmlEscaped() + u"</p>\n"_s;
}

const QString &fiveGridsCaveat()
{
    // Built once; the returned reference stays valid for the whole program.
    static const QString caveat = u"五格数理是民间说法，各家算法不一，仅供参考"_s;
    return caveat;
}

QString nameAsDescribed(QStringView name)
{
    QString shown;
    // Reserves room for two UTF-16 units per kept character plus the ellipsis, and never more than
    // the name itself.
    shown.reserve(std::min(name.size(), describedNameLength * 2 + 1));
    qsizetype characters = 0;
    forEachCodePoint(name, [&](QStringView text, char32_t codePoint) {
        // Control characters are dropped without counting toward the length.
        if (isControlInName(codePoint))
            return true;
        // Once the count passes `describedNameLength`, "…" is added and the callback returns
        // false, so nothing after it is kept.
        if (++characters > describedNameLength) {
            shown += u'…';
            return false;
        }
        shown += text;
        return true;
    });
    return shown;
}

QString nameDetails(QStringView name, qsizetype surnameLength)
{
    // The analysis uses the full name, while only the first line is cleaned and shortened.
    return nameAsDescribed(name) + u'\n' + insightText(analyseName(name, surnameLength));
}
