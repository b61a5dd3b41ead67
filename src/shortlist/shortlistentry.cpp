/*
 * Checks whether an entry can be kept, and writes a source line with its marks. Each text is
 * bounded in UTF-16 units, must be well-formed, and is scanned unit by unit for control
 * characters; names also refuse any space. A source's marks are checked against the line's length
 * in code points, the same unit markedLine counts in.
 */
#include "shortlistentry.h"

namespace {

bool isControl(char16_t unit, bool lineBreaksAllowed)
{
    if (lineBreaksAllowed && (unit == u'\t' || unit == u'\n' || unit == u'\r'))
        return false;
    // Refuses C0 controls and the range 0x7F to 0x9F (DEL and the C1 controls). Tab, line feed and
    // carriage return pass only where line breaks are allowed, as in a note.
    return unit < 0x20 || (unit >= 0x7F && unit < 0xA0);
}

bool isPlainText(QStringView text, qsizetype maxLength, bool lineBreaksAllowed)
{
    if (text.size() > maxLength || !text.isValidUtf16())
        return false;
    for (const QChar unit : text)
        if (isControl(unit.unicode(), lineBreaksAllowed))
            return false;
    return true;
}

bool isValidName(QStringView name)
{
    if (name.isEmpty() || !isPlainText(name, maxShortlistNameLength, false))
        return false;
    for (const QChar unit : name)
        if (unit.isSpace())
            return false;
    return true;
}

bool isValidSource(const ShortlistSource &source)
{
    if (!isPlainText(source.place, maxShortlistPlaceLength, false) ||
        !isPlainText(source.line, maxShortlistLineLength, false))
        return false;
    if (source.line.contains(QChar(shortlistMarkOpen)) ||
        source.line.contains(QChar(shortlistMarkClose)))
        return false;
    const qsizetype lineLength = codePointCount(source.line);
    qsizetype previous = -1;
    // Marks must rise strictly and stay below the line's length. For a line of nine code points,
    // [5, 7] passes, while [7, 5], [5, 5] and [9] fail; an empty line takes no marks.
    for (const qsizetype mark : source.marks) {
        if (mark <= previous || mark >= lineLength)
            return false;
        previous = mark;
    }
    return true;
}

// The file writes the year in four digits.
bool isWritableTime(const QDateTime &time)
{
    if (!time.isValid())
        return false;
    const int year = time.toUTC().date().year();
    return year >= 1 && year <= 9999;
}

} // namespace

bool isValidShortlistEntry(const ShortlistEntry &entry)
{
    return isValidName(entry.name) && entry.surnameLength >= 0 &&
           entry.surnameLength <= codePointCount(entry.name) &&
           isPlainText(entry.note, maxShortlistNoteLength, true) && isWritableTime(entry.added) &&
           (!entry.source || isValidSource(*entry.source));
}

QString markedLine(const ShortlistSource &source)
{
    QString marked;
    marked.reserve(source.line.size() + 2 * source.marks.size());
    qsizetype position = 0;
    qsizetype nextMark = 0;
    // i counts UTF-16 units and position counts code points, so a character outside the BMP takes
    // two units but one position and is bracketed whole. With 晴窗细雨，清歌婉转 and marks [5, 7], the
    // result is 晴窗细雨，〔清〕歌〔婉〕转.
    for (qsizetype i = 0; i < source.line.size(); ++i, ++position) {
        const bool pair = source.line[i].isHighSurrogate() && i + 1 < source.line.size() &&
                          source.line[i + 1].isLowSurrogate();
        const bool isMarked = nextMark < source.marks.size() && source.marks[nextMark] == position;
        if (isMarked) {
            marked.append(QChar(shortlistMarkOpen));
            ++nextMark;
        }
        marked.append(source.line[i]);
        if (pair)
            marked.append(source.line[++i]);
        if (isMarked)
            marked.append(QChar(shortlistMarkClose));
    }
    return marked;
}
