// Reading the shortlist file, on arbitrary bytes: a parent's file may be damaged in any way, or
// edited by hand. The reader must say what a plain reading through QJsonDocument says (the model
// below, written as the rules in shortlistfile.h read), keep only entries the store can hold, and
// whatever it reads must write out and read back as itself.
//
// Input: the file's bytes.

#include "fuzzinput.h"
#include "shortlistfile.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Status = ShortlistFileContent::Status;

// --- the model: QJsonDocument, then the rules of the format ---

std::optional<qint64> modelInteger(const QJsonValue &value, qint64 lowest, qint64 highest)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (std::trunc(number) != number || number < double(lowest) || number > double(highest))
        return std::nullopt;
    return qint64(number);
}

// Absent reads as empty; present, it must be a string.
std::optional<QString> modelString(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return QString();
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

QDateTime modelTime(const QJsonValue &value)
{
    const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!time.isValid() || time.timeSpec() == Qt::LocalTime)
        return {};
    return time.toUTC();
}

std::optional<ShortlistEntry> modelEntry(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const std::optional<qint64> surnameLength =
        modelInteger(object.value("surnameLength"_L1), 0, maxShortlistNameLength);
    const std::optional<QString> note = modelString(object, "note"_L1);
    if (!value.isObject() || !object.value("name"_L1).isString() || !surnameLength || !note ||
        !object.value("added"_L1).isString())
        return std::nullopt;
    ShortlistEntry entry{object.value("name"_L1).toString(), qsizetype(*surnameLength), *note,
                         modelTime(object.value("added"_L1)), std::nullopt};
    if (object.contains("source"_L1)) {
        const QJsonValue sourceValue = object.value("source"_L1);
        const QJsonObject source = sourceValue.toObject();
        const std::optional<QString> place = modelString(source, "place"_L1);
        const std::optional<QString> line = modelString(source, "line"_L1);
        const QJsonValue marks = source.value("marks"_L1);
        if (!sourceValue.isObject() || !place || !line || !(marks.isUndefined() || marks.isArray()))
            return std::nullopt;
        entry.source = ShortlistSource{*place, *line, {}};
        for (const QJsonValue mark : marks.toArray()) {
            const std::optional<qint64> position = modelInteger(mark, 0, maxShortlistLineLength);
            if (!position)
                return std::nullopt;
            entry.source->marks.append(qsizetype(*position));
        }
    }
    if (!isValidShortlistEntry(entry))
        return std::nullopt;
    return entry;
}

ShortlistFileContent modelParse(QByteArrayView bytes)
{
    if (bytes.size() > maxShortlistFileSize)
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject top = document.object();
    if (top.value("format"_L1) != QJsonValue(u"namrix-shortlist"_s))
        return {};
    const std::optional<qint64> version =
        modelInteger(top.value("version"_L1), 1, std::numeric_limits<qint64>::max());
    if (!version)
        return {};
    if (*version > shortlistFileVersion)
        return {Status::Newer, {}};
    if (!top.value("names"_L1).isArray())
        return {};
    ShortlistFileContent content{Status::Read, {}};
    QSet<QString> seen;
    for (const QJsonValue value : top.value("names"_L1).toArray()) {
        const std::optional<ShortlistEntry> entry = modelEntry(value);
        if (!entry || seen.contains(entry->name))
            return {};
        seen.insert(entry->name);
        content.entries.append(*entry);
    }
    return content;
}

// Where the reader means to differ from QJsonDocument: a byte beyond ASCII after a backslash,
// which QJsonDocument takes as a Latin-1 character and the reader refuses, as any byte that is
// not UTF-8; and brackets nested near the depth where both give up, where their counts may differ
// by one (brackets inside strings count too, to be safe).
bool readersMayDiffer(QByteArrayView bytes)
{
    int depth = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '\\' && i + 1 < bytes.size() &&
            static_cast<unsigned char>(bytes[i + 1]) >= 0x80)
            return true;
        if (byte == '[' || byte == '{')
            ++depth;
        else if (byte == ']' || byte == '}')
            --depth;
        if (depth >= 1000)
            return true;
    }
    return false;
}

void checkReadEntries(const ShortlistFileContent &content)
{
    QSet<QString> names;
    for (const ShortlistEntry &entry : content.entries) {
        FUZZ_REQUIRE(isValidShortlistEntry(entry));
        FUZZ_REQUIRE(entry.added.timeSpec() == Qt::UTC);
        FUZZ_REQUIRE(!names.contains(entry.name));
        names.insert(entry.name);
    }
    // What is read is kept: written out it reads back the same, and so writes the same again.
    const QByteArray written = serializeShortlistFile(content.entries);
    const ShortlistFileContent again = parseShortlistFile(written);
    FUZZ_REQUIRE(again.status == Status::Read);
    FUZZ_REQUIRE(again.entries == content.entries);
    FUZZ_REQUIRE(serializeShortlistFile(again.entries) == written);
    // The file written is JSON as any reader reads it.
    const ShortlistFileContent modelled = modelParse(written);
    FUZZ_REQUIRE(modelled.status == Status::Read && modelled.entries == content.entries);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::string_view rest = input.takeRest();
    const QByteArrayView bytes(rest.data(), qsizetype(rest.size()));

    const ShortlistFileContent content = parseShortlistFile(bytes);

    if (content.status != Status::Read)
        FUZZ_REQUIRE(content.entries.isEmpty());
    else
        checkReadEntries(content);
    if (!readersMayDiffer(bytes)) {
        const ShortlistFileContent modelled = modelParse(bytes);
        FUZZ_REQUIRE(content.status == modelled.status);
        FUZZ_REQUIRE(content.entries == modelled.entries);
    }
    return 0;
}
