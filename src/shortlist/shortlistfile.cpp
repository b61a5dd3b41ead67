#include "shortlistfile.h"

#include "jsonreader.h"

#include <QSet>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr auto formatName = "namrix-shortlist"_L1;

// --- reading ---

// A number field holds NaN while it has no number.
constexpr double noNumber = std::numeric_limits<double>::quiet_NaN();

std::optional<qint64> integerOf(double number, qint64 lowest, qint64 highest)
{
    // NaN fails every comparison.
    if (!(std::trunc(number) == number && number >= double(lowest) && number <= double(highest)))
        return std::nullopt;
    return qint64(number);
}

// The reading of a member's value into a field. A value of another kind leaves the field without
// a value, and is read past all the same: a later member of the same name sets the field again,
// as QJsonDocument has it. False only when the text is not JSON.

bool readMember(JsonReader &reader, std::optional<QString> &field)
{
    const qsizetype at = reader.position();
    if (reader.nextIsString() && (field = reader.readString()))
        return true;
    field.reset();
    reader.setPosition(at);
    return reader.skipValue();
}

bool readMember(JsonReader &reader, double &field)
{
    field = noNumber;
    if (!reader.nextIsNumber())
        return reader.skipValue();
    const std::optional<double> number = reader.readNumber();
    field = number.value_or(noNumber);
    return number.has_value();
}

bool readMarks(JsonReader &reader, std::optional<QList<qsizetype>> &field)
{
    if (!reader.nextIsArray()) {
        field.reset();
        return reader.skipValue();
    }
    field.emplace();
    bool valid = true;
    const bool read = reader.readArray([&] {
        double number = noNumber;
        if (!readMember(reader, number))
            return false;
        const std::optional<qint64> mark = integerOf(number, 0, maxShortlistLineLength);
        // More marks than a line can hold are no marks of one.
        valid = valid && mark && field->size() < maxShortlistLineLength;
        if (valid)
            field->append(qsizetype(*mark));
        return true;
    });
    if (!valid)
        field.reset();
    return read;
}

bool readSource(JsonReader &reader, std::optional<ShortlistSource> &field)
{
    if (!reader.nextIsObject()) {
        field.reset();
        return reader.skipValue();
    }
    std::optional<QString> place = QString();
    std::optional<QString> line = QString();
    std::optional<QList<qsizetype>> marks = QList<qsizetype>();
    const bool read = reader.readObject([&](QByteArrayView key) {
        if (key == "place")
            return readMember(reader, place);
        if (key == "line")
            return readMember(reader, line);
        if (key == "marks")
            return readMarks(reader, marks);
        return reader.skipValue();
    });
    if (place && line && marks)
        field = ShortlistSource{*place, *line, *marks};
    else
        field.reset();
    return read;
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
std::optional<ShortlistEntry> readEntry(JsonReader &reader)
{
    if (!reader.nextIsObject())
        return std::nullopt;
    std::optional<QString> name;
    double surnameLength = noNumber;
    std::optional<QString> note = QString();
    std::optional<QString> added;
    std::optional<ShortlistSource> source;
    bool sourceGiven = false;
    const bool read = reader.readObject([&](QByteArrayView key) {
        if (key == "name")
            return readMember(reader, name);
        if (key == "surnameLength")
            return readMember(reader, surnameLength);
        if (key == "note")
            return readMember(reader, note);
        if (key == "added")
            return readMember(reader, added);
        if (key == "source") {
            sourceGiven = true;
            return readSource(reader, source);
        }
        return reader.skipValue();
    });
    const std::optional<qint64> surname = integerOf(surnameLength, 0, maxShortlistNameLength);
    if (!read || !name || !surname || !note || !added || (sourceGiven && !source))
        return std::nullopt;
    ShortlistEntry entry{*name, qsizetype(*surname), *note, parseTime(*added), source};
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
    out.append('}');
}

} // namespace

ShortlistFileContent parseShortlistFile(QByteArrayView bytes)
{
    using Status = ShortlistFileContent::Status;
    if (bytes.size() > maxShortlistFileSize || !bytes.isValidUtf8())
        return {};

    // What decides how to read the names comes first; "names" is looked at after the whole
    // file is known to be JSON, and only in a file of a version this program reads.
    JsonReader reader(bytes);
    std::optional<QString> format;
    double version = noNumber;
    qsizetype namesAt = -1;
    if (!reader.nextIsObject())
        return {};
    const bool read = reader.readObject([&](QByteArrayView key) {
        if (key == "format")
            return readMember(reader, format);
        if (key == "version")
            return readMember(reader, version);
        if (key == "names")
            namesAt = reader.nextIsArray() ? reader.position() : -1;
        return reader.skipValue();
    });
    if (!read || !reader.atEnd() || format != formatName)
        return {};
    const std::optional<qint64> fileVersion =
        integerOf(version, 1, std::numeric_limits<qint64>::max());
    if (!fileVersion)
        return {};
    if (*fileVersion > shortlistFileVersion)
        return {Status::Newer, {}};
    if (namesAt < 0)
        return {};

    ShortlistFileContent content{Status::Read, {}};
    QSet<QString> seen;
    // About a hundred bytes a name.
    seen.reserve(bytes.size() / 100);
    reader.setPosition(namesAt);
    const bool namesRead = reader.readArray([&] {
        std::optional<ShortlistEntry> entry = readEntry(reader);
        if (!entry || seen.contains(entry->name))
            return false;
        seen.insert(entry->name);
        content.entries.append(std::move(*entry));
        return true;
    });
    if (!namesRead)
        return {};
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
