// Reading the shortlist file, on arbitrary bytes: a parent's file may be damaged in any way, or
// edited by hand. The reader must keep only entries the store can hold, and whatever it reads must
// write out, as JSON any reader reads, and read back as itself.
//
// Input: the file's bytes.

#include "fuzzinput.h"
#include "shortlistfile.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

using Status = ShortlistFileContent::Status;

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
    QJsonParseError error;
    FUZZ_REQUIRE(QJsonDocument::fromJson(written, &error).isObject());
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
    return 0;
}
