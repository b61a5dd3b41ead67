#include "insightformat.h"

using namespace Qt::StringLiterals;

namespace {

const QString unknown = u"?"_s;

const QStringList gridNames{u"天格"_s, u"人格"_s, u"地格"_s, u"外格"_s, u"总格"_s};

// The grids in the order of gridNames.
QList<const Grid *> gridsInOrder(const FiveGrids &grids)
{
    return {&grids.heaven, &grids.person, &grids.earth, &grids.outer, &grids.total};
}

QString strokesText(int strokes)
{
    return strokes > 0 ? QString::number(strokes) : unknown;
}

QString warningText(const HomophoneWarning &warning)
{
    return u"读音近似「"_s + warning.word + u"」"_s;
}

QString tableCell(const QString &tag, const QString &text)
{
    return u"<"_s + tag + u">"_s + text.toHtmlEscaped() + u"</"_s + tag + u">"_s;
}

QString tableRow(const QString &tag, const QStringList &cells)
{
    QString row = u"<tr>"_s;
    for (const QString &cell : cells)
        row += tableCell(tag, cell);
    return row + u"</tr>\n"_s;
}

} // namespace

QString insightText(const NameInsight &insight)
{
    QStringList lines{insight.reading.text};
    for (const HomophoneWarning &warning : insight.reading.warnings)
        lines.append(warningText(warning));

    // A line per meaning: glosses hold "；" and "，" themselves.
    QStringList strokes;
    for (const CharacterInsight &character : insight.characters) {
        if (!character.gloss.isEmpty())
            lines.append(u"字义 "_s + character.character + u"："_s + character.gloss);
        strokes.append(character.character + u' ' + strokesText(character.kangxiStrokes));
    }
    if (!strokes.isEmpty())
        lines.append(u"康熙笔画 "_s + strokes.join(u"，"_s));

    if (insight.grids) {
        const QList<const Grid *> grids = gridsInOrder(*insight.grids);
        for (qsizetype i = 0; i < grids.size(); ++i) {
            lines.append(gridNames[i] + u' ' + QString::number(grids[i]->number) + u"（"_s +
                         elementName(grids[i]->element).toString() + u"，"_s +
                         verdictName(grids[i]->verdict).toString() + u"）"_s);
        }
        lines.append(u"三才 "_s + threeTalents(*insight.grids));
    } else {
        lines.append(u"五格 "_s + unknown);
        lines.append(u"三才 "_s + unknown);
    }
    return lines.join(u'\n');
}

QString insightHtml(const NameInsight &insight)
{
    QString html = u"<p><b>读音</b> "_s + insight.reading.text.toHtmlEscaped() + u"</p>\n"_s;
    for (const HomophoneWarning &warning : insight.reading.warnings)
        html += u"<p>"_s + warningText(warning).toHtmlEscaped() + u"</p>\n"_s;

    html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"_s;
    html += tableRow(u"th"_s, {u"字"_s, u"拼音"_s, u"康熙笔画"_s, u"字义"_s});
    for (const CharacterInsight &character : insight.characters) {
        const QString readings =
            character.readings.isEmpty() ? unknown : character.readings.join(u'/');
        html += tableRow(u"td"_s, {character.character, readings,
                                   strokesText(character.kangxiStrokes), character.gloss});
    }
    html += tableRow(u"th"_s, {u"格"_s, u"数"_s, u"五行"_s, u"吉凶"_s});
    if (insight.grids) {
        const QList<const Grid *> grids = gridsInOrder(*insight.grids);
        for (qsizetype i = 0; i < grids.size(); ++i) {
            const Grid &grid = *grids[i];
            QString verdict = verdictName(grid.verdict).toString();
            if (!grid.description.isEmpty())
                verdict += u"（"_s + grid.description + u"）"_s;
            html += tableRow(u"td"_s, {gridNames[i], QString::number(grid.number),
                                       elementName(grid.element).toString(), verdict});
        }
    } else {
        for (const QString &name : gridNames)
            html += tableRow(u"td"_s, {name, unknown, unknown, unknown});
    }
    html += u"</table>\n"_s;
    const QString talents = insight.grids ? threeTalents(*insight.grids) : unknown;
    html += u"<p><b>三才</b> "_s + talents.toHtmlEscaped() + u"</p>\n"_s;
    return html;
}
