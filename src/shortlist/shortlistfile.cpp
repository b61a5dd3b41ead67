#include "shortlistfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>

#include <cmath>
#include <initializer_list>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString formatName = u"namrix-shortlist"_s;

// --- reading ---

// An integer from lowest to highest (both well within a double's exact range), or nothing for any
// other value, NaN included.
std::optional<qint64> integerOf(const QJsonValue &value, qint64 lowest, qint64 highest)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!(std::trunc(number) == number && number >= double(lowest) && number <= double(highest)))
        return std::nullopt;
    return qint64(number);
}

// A member that may be left out: absent reads as `absent`; present, it must be a string.
std::optional<QString> optionalString(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return QString();
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<ShortlistSource> readSource(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<QString> place = optionalString(object, "place"_L1);
    const std::optional<QString> line = optionalString(object, "line"_L1);
    const QJsonValue marks = object.value("marks"_L1);
    if (!place || !line || !(marks.isUndefined() || marks.isArray()))
        return std::nullopt;
    ShortlistSource source{*place, *line, {}};
    const QJsonArray array = marks.toArray();
    // More marks than a line can hold are no marks of one.
    if (array.size() > maxShortlistLineLength)
        return std::nullopt;
    for (const QJsonValue mark : array) {
        const std::optional<qint64> position = integerOf(mark, 0, maxShortlistLineLength);
        if (!position)
            return std::nullopt;
        source.marks.append(qsizetype(*position));
    }
    return source;
}

int digitsAt(QStringView text, qsizetype at, qsizetype count)
{
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < u'0' || unit > u'9')
            return -1;
        value = value * 10 + (unit - u'0');
    }
    return value;
}

// The form this program writes, 2026-12-13T14:51:00.000Z, read without the general parser, which
// is slow for a long list.
QDateTime parseWrittenTime(QStringView text)
{
    if (text.size() != 24 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' ||
        text[13] != u':' || text[16] != u':' || text[19] != u'.' || text[23] != u'Z')
        return {};
    const QDate date(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2),
                     digitsAt(text, 20, 3));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

// Any ISO 8601 time that says its offset (a person may have edited the file); a time without one
// could be anywhere.
QDateTime parseTime(const QString &text)
{
    if (const QDateTime written = parseWrittenTime(text); written.isValid())
        return written;
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid() || time.timeSpec() == Qt::LocalTime)
        return {};
    return time.toUTC();
}

// One entry of "names"; nothing when it is not one the store can keep.
std::optional<ShortlistEntry> readEntry(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue name = object.value("name"_L1);
    const std::optional<qint64> surnameLength =
        integerOf(object.value("surnameLength"_L1), 0, maxShortlistNameLength);
    const std::optional<QString> note = optionalString(object, "note"_L1);
    const QJsonValue added = object.value("added"_L1);
    const QJsonValue unreviewed = object.value("unreviewed"_L1);
    if (!name.isString() || !surnameLength || !note || !added.isString() ||
        !(unreviewed.isUndefined() || unreviewed.isBool()))
        return std::nullopt;
    ShortlistEntry entry{name.toString(), qsizetype(*surnameLength), *note,
                         parseTime(added.toString()), std::nullopt, unreviewed.toBool()};
    if (object.contains("source"_L1)) {
        entry.source = readSource(object.value("source"_L1));
        if (!entry.source)
            return std::nullopt;
    }
    if (!isValidShortlistEntry(entry))
        return std::nullopt;
    return entry;
}

// --- writing ---

// Writes the string as UTF-8 straight into `out`, escaping what JSON needs escaped. A byte-order
// mark is escaped too: QJsonDocument leaves one out at the start of a string written plain.
// `text` is well-formed UTF-16, as every text of a valid entry is.
void appendJsonString(QByteArray &out, QStringView text)
{
    static constexpr char hex[] = "0123456789abcdef";
    // Written through a pointer into room for the longest form, six bytes a unit (\u001f).
    const qsizetype start = out.size();
    out.resize(start + 2 + 6 * text.size());
    char *at = out.data() + start;
    const auto put = [&at](std::initializer_list<char> bytes) {
        for (const char byte : bytes)
            *at++ = byte;
    };
    *at++ = '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        switch (unit) {
        case u'"':
            put({'\\', '"'});
            continue;
        case u'\\':
            put({'\\', '\\'});
            continue;
        case u'\n':
            put({'\\', 'n'});
            continue;
        case u'\r':
            put({'\\', 'r'});
            continue;
        case u'\t':
            put({'\\', 't'});
            continue;
        case 0xFEFF:
            put({'\\', 'u', 'f', 'e', 'f', 'f'});
            continue;
        default:
            break;
        }
        if (unit < 0x20) {
            put({'\\', 'u', '0', '0', hex[unit >> 4], hex[unit & 0xF]});
        } else if (unit < 0x80) {
            *at++ = char(unit);
        } else if (unit < 0x800) {
            put({char(0xC0 | (unit >> 6)), char(0x80 | (unit & 0x3F))});
        } else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                   text[i + 1].isLowSurrogate()) {
            const char32_t codePoint = QChar::surrogateToUcs4(unit, text[++i].unicode());
            put({char(0xF0 | (codePoint >> 18)), char(0x80 | ((codePoint >> 12) & 0x3F)),
                 char(0x80 | ((codePoint >> 6) & 0x3F)), char(0x80 | (codePoint & 0x3F))});
        } else {
            put({char(0xE0 | (unit >> 12)), char(0x80 | ((unit >> 6) & 0x3F)),
                 char(0x80 | (unit & 0x3F))});
        }
    }
    *at++ = '"';
    out.truncate(at - out.constData());
}

// A count or a position, never negative.
void appendNumber(QByteArray &out, qsizetype value)
{
    char digits[20];
    int length = 0;
    do {
        digits[length++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (length > 0)
        out.append(digits[--length]);
}

void appendDigits(QByteArray &out, int value, int width)
{
    char digits[4];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = char('0' + value % 10);
        value /= 10;
    }
    out.append(digits, width);
}

void appendTime(QByteArray &out, const QDateTime &time)
{
    const QDateTime utc = time.toUTC();
    const QDate date = utc.date();
    const QTime clock = utc.time();
    out.append('"');
    appendDigits(out, date.year(), 4);
    out.append('-');
    appendDigits(out, date.month(), 2);
    out.append('-');
    appendDigits(out, date.day(), 2);
    out.append('T');
    appendDigits(out, clock.hour(), 2);
    out.append(':');
    appendDigits(out, clock.minute(), 2);
    out.append(':');
    appendDigits(out, clock.second(), 2);
    out.append('.');
    appendDigits(out, clock.msec(), 3);
    out.append("Z\"");
}

void appendEntry(QByteArray &out, const ShortlistEntry &entry)
{
    out.append("    {\"name\": ");
    appendJsonString(out, entry.name);
    out.append(", \"surnameLength\": ");
    appendNumber(out, entry.surnameLength);
    out.append(", \"note\": ");
    appendJsonString(out, entry.note);
    out.append(", \"added\": ");
    appendTime(out, entry.added);
    if (entry.source) {
        out.append(", \"source\": {\"place\": ");
        appendJsonString(out, entry.source->place);
        out.append(", \"line\": ");
        appendJsonString(out, entry.source->line);
        out.append(", \"marks\": [");
        for (qsizetype i = 0; i < entry.source->marks.size(); ++i) {
            if (i > 0)
                out.append(", ");
            appendNumber(out, entry.source->marks[i]);
        }
        out.append("]}");
    }
    if (entry.unreviewed)
        out.append(", \"unreviewed\": true");
    out.append('}');
}

} // namespace

ShortlistFileContent parseShortlistFile(QByteArrayView bytes)
{
    using Status = ShortlistFileContent::Status;
    // QJsonDocument would read a byte that is not UTF-8 as Latin-1; the program writes UTF-8.
    if (bytes.size() > maxShortlistFileSize || !bytes.isValidUtf8())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject top = document.object();
    if (top.value("format"_L1) != QJsonValue(formatName))
        return {};
    // Any whole number from 1 is a version; one above this program's is a later program's,
    // however large, and is compared as the number it is rather than converted.
    const QJsonValue version = top.value("version"_L1);
    const double number = version.toDouble();
    if (!version.isDouble() || !(std::trunc(number) == number && number >= 1))
        return {};
    if (number > shortlistFileVersion)
        return {Status::Newer, {}};
    if (!top.value("names"_L1).isArray())
        return {};

    const QJsonArray names = top.value("names"_L1).toArray();
    ShortlistFileContent content{Status::Read, {}};
    content.entries.reserve(names.size());
    QSet<QString> seen;
    seen.reserve(names.size());
    for (const QJsonValue value : names) {
        std::optional<ShortlistEntry> entry = readEntry(value);
        if (!entry || seen.contains(entry->name))
            return {};
        seen.insert(entry->name);
        content.entries.append(std::move(*entry));
    }
    return content;
}

QByteArray serializeShortlistFile(const QList<ShortlistEntry> &entries)
{
    QByteArray out;
    out.reserve(100 + entries.size() * 120);
    out.append("{\n  \"format\": \"");
    out.append(formatName.toUtf8());
    out.append("\",\n  \"version\": ");
    out.append(QByteArray::number(shortlistFileVersion));
    out.append(",\n  \"names\": [");
    for (qsizetype i = 0; i < entries.size(); ++i) {
        out.append(i == 0 ? "\n" : ",\n");
        appendEntry(out, entries[i]);
    }
    out.append(entries.isEmpty() ? "]\n}\n" : "\n  ]\n}\n");
    return out;
}
