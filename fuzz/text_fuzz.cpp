// Text, TextList and the GB18030 conversions on arbitrary bytes. Every operation is checked
// against a plain std::string_view model of what the header comments promise, so a wrong answer
// stops the run as surely as a read outside a buffer.
//
// Input: start (8 bytes), length (8 bytes), needle and replacement (each one length byte, then
// its bytes), a 32-bit integer, then the text itself (the rest).

#include "bytemodel.h"
#include "fuzzinput.h"
#include "text.h"
#include "textcodec.h"
#include "textlist.h"

#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

void requireWellFormed(const Text &text)
{
    FUZZ_REQUIRE(bytesOf(text).find('\0') == npos);
}

Text textOf(std::string_view raw)
{
    const Text text = Text::fromBytes(viewOf(raw));
    FUZZ_REQUIRE(bytesOf(text) == raw.substr(0, raw.find('\0')));
    return text;
}

// The part of [start, start + length) that lies inside the positions 1..size.
std::string_view expectedSubstring(std::string_view bytes, qsizetype start, qsizetype length)
{
    if (length <= 0)
        return {};
    const qsizetype first = std::max<qsizetype>(start, 1);
    // Unsigned, as the distance from a very negative start up to 1 overflows a signed number.
    const auto skipped = std::uint64_t(first) - std::uint64_t(start);
    if (skipped >= std::uint64_t(length) || first > qsizetype(bytes.size()))
        return {};
    return bytes.substr(std::size_t(first - 1), std::size_t(std::uint64_t(length) - skipped));
}

void checkSubstring(const Text &text, qsizetype start, qsizetype length)
{
    const Text part = text.substring(start, length);
    FUZZ_REQUIRE(part.size() <= text.size());
    FUZZ_REQUIRE(bytesOf(part) == expectedSubstring(bytesOf(text), start, length));
}

void checkSubstrings(const Text &text, qsizetype start, qsizetype length)
{
    checkSubstring(text, start, length);
    constexpr qsizetype lowest = std::numeric_limits<qsizetype>::min();
    constexpr qsizetype highest = std::numeric_limits<qsizetype>::max();
    const qsizetype size = text.size();
    const std::array<qsizetype, 11> edges{lowest,   lowest + 1, -1,       0,           1,      2,
                                          size - 1, size,       size + 1, highest - 1, highest};
    for (const qsizetype edgeStart : edges) {
        for (const qsizetype edgeLength : edges)
            checkSubstring(text, edgeStart, edgeLength);
        checkSubstring(text, edgeStart, length);
        checkSubstring(text, start, edgeStart);
    }
}

void checkFind(const Text &text, const Text &needle)
{
    const qsizetype at = text.find(needle);
    const std::size_t expected = bytesOf(text).find(bytesOf(needle));
    FUZZ_REQUIRE(at == (expected == npos ? 0 : qsizetype(expected) + 1));
    if (at > 0)
        FUZZ_REQUIRE(text.substring(at, needle.size()) == needle);
}

void checkReplaceAll(const Text &text, const Text &needle, const Text &replacement)
{
    const Text replaced = text.replaceAll(needle, replacement);
    requireWellFormed(replaced);
    FUZZ_REQUIRE(bytesOf(replaced) ==
                 modelReplaceAll(bytesOf(text), bytesOf(needle), bytesOf(replacement)));
    if (text.find(needle) == 0 || needle.isEmpty())
        FUZZ_REQUIRE(replaced == text);
    FUZZ_REQUIRE(text.replaceAll(needle, needle) == text);
}

void checkSplit(const Text &text, const Text &separator)
{
    const QList<Text> pieces = text.split(separator);
    FUZZ_REQUIRE(!pieces.isEmpty());
    if (separator.isEmpty()) {
        FUZZ_REQUIRE(pieces.size() == 1 && pieces.front() == text);
        return;
    }
    Text joined;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        requireWellFormed(pieces[i]);
        // A piece holding the separator means an occurrence was skipped.
        FUZZ_REQUIRE(bytesOf(pieces[i]).find(bytesOf(separator)) == npos);
        if (i > 0)
            joined.append(separator);
        joined.append(pieces[i]);
    }
    FUZZ_REQUIRE(joined == text);
}

// A TextList keeps its entries back to back in one buffer; each must come back whole, and the
// joined list must hold every entry followed by the separator.
void checkTextList(const QList<Text> &pieces, const Text &separator)
{
    TextList list;
    list.reserve(pieces.size(), 0);
    std::vector<std::string> entries;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 0) {
            list.append(pieces[i]);
            entries.emplace_back(bytesOf(pieces[i]));
        } else {
            list.append({pieces[i], separator, pieces[i]});
            entries.push_back(std::string(bytesOf(pieces[i]))
                                  .append(bytesOf(separator))
                                  .append(bytesOf(pieces[i])));
        }
    }
    FUZZ_REQUIRE(list.size() == qsizetype(entries.size()));
    const QList<Text> texts = list.toList();
    std::string joined;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const std::string &entry = entries[std::size_t(i)];
        FUZZ_REQUIRE(bytesOf(list.at(i)) == entry);
        FUZZ_REQUIRE(list.bytesAt(i) == QByteArrayView(entry.data(), qsizetype(entry.size())));
        FUZZ_REQUIRE(texts[i] == list.at(i));
        joined.append(entry).append(bytesOf(separator));
    }
    const Text joinedText = list.joined(separator);
    requireWellFormed(joinedText);
    FUZZ_REQUIRE(bytesOf(joinedText) == joined);
}

void checkToInteger(const Text &text)
{
    const std::string_view bytes = bytesOf(text);
    // std::from_chars reads the same grammar: an optional '-', then digits only.
    int expected = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), expected);
    if (error != std::errc() || end != bytes.data() + bytes.size())
        expected = 0;
    FUZZ_REQUIRE(text.toInteger() == expected);
}

void checkJoining(const Text &left, const Text &right)
{
    const std::string expected = std::string(bytesOf(left)).append(bytesOf(right));
    FUZZ_REQUIRE(bytesOf(left + right) == expected);
    FUZZ_REQUIRE(bytesOf(Text::concatenate({left, right})) == expected);
    Text appended = left;
    appended.append(right);
    FUZZ_REQUIRE(bytesOf(appended) == expected);
    FUZZ_REQUIRE(bytesOf(left) == std::string_view(expected).substr(0, bytesOf(left).size()));
}

// The part of a string before its first U+0000.
QString beforeNull(const QString &string)
{
    const qsizetype null = string.indexOf(QChar(u'\0'));
    return null < 0 ? string : string.first(null);
}

void checkConversions(const Text &text, std::string_view raw)
{
    // Any bytes read as some string; what that string gives back reads the same and is stable.
    const QString decoded = toQString(text);
    const Text encoded = toText(decoded);
    requireWellFormed(encoded);
    FUZZ_REQUIRE(toQString(encoded) == decoded);
    FUZZ_REQUIRE(toText(toQString(encoded)) == encoded);

    // Whatever a user can type survives the trip to a Text and back, up to a U+0000.
    const QString typed = QString::fromUtf8(viewOf(raw));
    const Text typedText = toText(typed);
    requireWellFormed(typedText);
    FUZZ_REQUIRE(toQString(typedText) == beforeNull(typed));

    // Raw UTF-16, lone surrogates included: nothing to promise but a well-formed Text.
    std::u16string units(raw.size() / 2, u'\0');
    if (!units.empty())
        std::memcpy(units.data(), raw.data(), units.size() * 2);
    const QStringView utf16(units.data(), qsizetype(units.size()));
    const Text utf16Text = toText(utf16);
    requireWellFormed(utf16Text);
    if (utf16.isValidUtf16())
        FUZZ_REQUIRE(toQString(utf16Text) == beforeNull(utf16.toString()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const auto start = input.takeInteger<qsizetype>();
    const auto length = input.takeInteger<qsizetype>();
    const Text needle = textOf(input.takeShortPart());
    const Text replacement = textOf(input.takeShortPart());
    const auto number = input.takeInteger<std::int32_t>();
    const std::string_view raw = input.takeRest();
    const Text text = textOf(raw);

    checkFind(text, needle);
    checkSubstrings(text, start, length);
    checkReplaceAll(text, needle, replacement);
    checkSplit(text, needle);
    checkTextList(text.split(needle), replacement);
    checkToInteger(text);
    checkToInteger(needle);
    FUZZ_REQUIRE(Text::fromBytes(viewOf(std::to_string(number))).toInteger() == number);
    checkJoining(text, needle);
    checkConversions(text, raw);
    return 0;
}
