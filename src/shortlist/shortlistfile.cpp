#include "shortlistfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>

#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr auto formatName = "namrix-shortlist"_L1;

// --- reading ---

std::optional<qint64> integerOf(const QJsonValue &value, qint64 lowest, qint64 highest)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (std::trunc(number) != number || number < double(lowest) || number > double(highest))
        return std::nullopt;
    return qint64(number);
}

// A field that may be left out: absent reads as empty, anything but a string as damaged.
std::optional<QString> optionalString(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return QString();
    if (!value.isString())
        return std::nullopt;
    return value.toString();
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
// takes most of the time of reading a long list.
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

std::optional<ShortlistSource> parseSource(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<QString> place = optionalString(object, "place"_L1);
    const std::optional<QString> line = optionalString(object, "line"_L1);
    if (!place || !line)
        return std::nullopt;
    ShortlistSource source{*place, *line, {}};
    const QJsonValue marks = object.value("marks"_L1);
    if (!marks.isUndefined()) {
        if (!marks.isArray())
            return std::nullopt;
        const QJsonArray array = marks.toArray();
        if (array.size() > source.line.size())
            return std::nullopt;
        source.marks.reserve(array.size());
        for (const QJsonValue mark : array) {
            const std::optional<qint64> position = integerOf(mark, 0, maxShortlistLineLength);
            if (!position)
                return std::nullopt;
            source.marks.append(qsizetype(*position));
        }
    }
    return source;
}

std::optional<ShortlistEntry> parseEntry(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue name = object.value("name"_L1);
    const std::optional<qint64> surnameLength =
        integerOf(object.value("surnameLength"_L1), 0, maxShortlistNameLength);
    const std::optional<QString> note = optionalString(object, "note"_L1);
    const QJsonValue added = object.value("added"_L1);
    if (!name.isString() || !surnameLength || !note || !added.isString())
        return std::nullopt;
    ShortlistEntry entry{name.toString(), qsizetype(*surnameLength), *note,
                         parseTime(added.toString()), std::nullopt};
    const QJsonValue source = object.value("source"_L1);
    if (!source.isUndefined()) {
        entry.source = parseSource(source);
        if (!entry.source)
            return std::nullopt;
    }
    if (!isValidShortlistEntry(entry))
        return std::nullopt;
    return entry;
}

// --- writing ---

void appendJsonString(QByteArray &out, QStringView text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    for (const char byte : utf8) {
        switch (byte) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (static_cast<unsigned char>(byte) < 0x20) {
                out.append("\\u00");
                out.append(hex[(byte >> 4) & 0xF]);
                out.append(hex[byte & 0xF]);
            } else {
                out.append(byte);
            }
        }
    }
    out.append('"');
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
    out.append(QByteArray::number(entry.surnameLength));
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
            out.append(QByteArray::number(entry.source->marks[i]));
        }
        out.append("]}");
    }
    out.append('}');
}

} // namespace

ShortlistFileContent parseShortlistFile(QByteArrayView bytes)
{
    using Status = ShortlistFileContent::Status;
    if (bytes.size() > maxShortlistFileSize)
        return {};
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), bytes.size()), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject top = document.object();
    if (top.value("format"_L1) != QJsonValue(formatName))
        return {};
    const std::optional<qint64> version =
        integerOf(top.value("version"_L1), 1, std::numeric_limits<qint64>::max());
    if (!version)
        return {};
    if (*version > shortlistFileVersion)
        return {Status::Newer, {}};
    const QJsonValue names = top.value("names"_L1);
    if (!names.isArray())
        return {};

    const QJsonArray array = names.toArray();
    ShortlistFileContent content{Status::Read, {}};
    content.entries.reserve(array.size());
    QSet<QString> seen;
    seen.reserve(array.size());
    for (const QJsonValue value : array) {
        std::optional<ShortlistEntry> entry = parseEntry(value);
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
    out.append(formatName.latin1(), formatName.size());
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
