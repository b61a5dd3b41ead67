#include "namepage.h"

#include "pagination.h"
#include "plaintext.h"
#include "reportstyle.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Said under the five grids every time they are shown: families take the numbers more seriously
// than the practice behind them deserves, and the schools count them differently.
const QString gridsCaveat = u"五格数理是民间说法，各家算法不一，仅供参考"_s;

void heading(QTextCursor &cursor, const QString &text)
{
    cursor.insertBlock(headingBlock(), headingFormat());
    cursor.insertText(text, headingFormat());
}

void paragraph(QTextCursor &cursor, const QString &text,
               const QTextCharFormat &format = bodyFormat())
{
    cursor.insertBlock(bodyBlock(), format);
    insertPlainText(cursor, text, format);
}

// The line in quotation marks, the name's characters in it emphasised. The marks count code
// points, so a character outside the Basic Multilingual Plane before them (common in old poems'
// rare characters) does not shift them.
void markedLine(QTextCursor &cursor, const QString &line, const QList<int> &marks)
{
    cursor.insertBlock(bodyBlock(), bodyFormat());
    cursor.insertText(u"“"_s, bodyFormat());
    int codePoint = 0;
    qsizetype start = 0;
    while (start < line.size()) {
        const bool pair = line[start].isHighSurrogate() && start + 1 < line.size() &&
                          line[start + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        cursor.insertText(line.mid(start, length),
                          marks.contains(codePoint) ? emphasisFormat() : bodyFormat());
        start += length;
        ++codePoint;
    }
    cursor.insertText(u"”"_s, bodyFormat());
}

QString strokeCount(int strokes)
{
    return strokes > 0 ? QString::number(strokes) : u"不详"_s;
}

// "笔画 思 9，彤 7；康熙笔画（用于五格）陈 16，思 9，彤 7": the count a parent counts by hand for
// the given name, and the traditional count the five grids are reckoned from, surname included, so
// that the difference (陈 is 16 there, not 7) does not look like a mistake.
QString strokesLine(const QList<ReportCharacter> &characters)
{
    QStringList standard;
    QStringList kangxi;
    for (const ReportCharacter &character : characters) {
        if (!character.surname)
            standard.append(character.character + u' ' + strokeCount(character.strokes));
        kangxi.append(character.character + u' ' + strokeCount(character.kangxiStrokes));
    }
    QString text;
    if (!standard.isEmpty())
        text = u"笔画 "_s + standard.join(u"，"_s) + u"；"_s;
    return text + u"康熙笔画（用于五格）"_s + kangxi.join(u"，"_s);
}

void charactersSection(QTextCursor &cursor, const QList<ReportCharacter> &characters)
{
    if (characters.isEmpty())
        return;
    heading(cursor, u"字义与笔画"_s);
    for (const ReportCharacter &character : characters) {
        if (character.surname || character.meaning.isEmpty())
            continue;
        const QString reading =
            character.reading.isEmpty() ? QString() : u"（"_s + character.reading + u"）"_s;
        paragraph(cursor, character.character + reading + u"："_s + character.meaning);
    }
    paragraph(cursor, strokesLine(characters));
}

void listSection(QTextCursor &cursor, const QString &title, const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    heading(cursor, title);
    for (const QString &line : lines)
        paragraph(cursor, line);
}

void textSection(QTextCursor &cursor, const QString &title, const QString &text)
{
    if (text.isEmpty())
        return;
    heading(cursor, title);
    paragraph(cursor, text);
}

} // namespace

void writeNamePage(QTextCursor &cursor, const ReportName &name)
{
    cursor.insertBlock(pageStartBlock(Qt::AlignHCenter), nameFormat());
    cursor.insertText(name.name, nameFormat());
    if (!name.reading.isEmpty()) {
        cursor.insertBlock(centredBlock(4), readingFormat());
        cursor.insertText(name.reading, readingFormat());
    }
    cursor.insertBlock(ruleBlock(), bodyFormat());

    textSection(cursor, u"寓意"_s, name.meaning);
    if (!name.place.isEmpty() || !name.line.isEmpty()) {
        heading(cursor, u"出处"_s);
        if (!name.place.isEmpty())
            paragraph(cursor, name.place);
        if (!name.line.isEmpty())
            markedLine(cursor, name.line, name.marks);
    }
    charactersSection(cursor, name.characters);
    if (!name.grids.isEmpty()) {
        listSection(cursor, u"五格"_s, name.grids);
        // The caveat never goes to the next page without the last of the numbers.
        QTextBlockFormat lastGrid = cursor.blockFormat();
        keepWithNext(lastGrid);
        cursor.setBlockFormat(lastGrid);
        paragraph(cursor, gridsCaveat, quietFormat());
    }
    textSection(cursor, u"三才"_s, name.threeTalents);
    listSection(cursor, u"提示"_s, name.warnings);
    textSection(cursor, u"备注"_s, name.note);
}
