#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The compiled-in tables of namrix_classics, written at build time by generate_classics.py from
// the package chinese-poetry and src/insight/data/namecharacters.txt into the build folder
// (classicstables.cpp). Only the library's own .cpp files and its tests read them.
//
// Text lives in one UTF-16 pool; a TextRef is a slice of it.
namespace ClassicsTables {

struct TextRef
{
    std::uint32_t start = 0;
    std::uint16_t length = 0;
};

// One line of a poem as a name shows it: the sentence of a paragraph, up to and with its 。？！
// (a paragraph without one is a line as it stands). Lines are in book order, then text order;
// a line is at most 255 UTF-16 units long.
struct Line
{
    std::uint32_t start = 0;
    std::uint8_t length = 0;
    std::uint16_t poem = 0;
};
extern const std::span<const Line> lines;
// The lines of book b are [bookLineStart[b], bookLineStart[b + 1]).
extern const std::uint32_t bookLineStart[];

struct Poem
{
    std::uint8_t book = 0; // ClassicBook
    TextRef title;
    TextRef author; // empty for 诗经
    TextRef place; // 《诗经·卫风·硕人》, 屈原《九歌·湘夫人》, 李白《静夜思》
};
extern const std::span<const Poem> poems;

// Every character a name from the classics may hold: the reviewed list and the pool characters,
// all in levels 1 and 2 of the 通用规范汉字表 and all in the Basic Multilingual Plane. Sorted by
// character.
struct NameCharacter
{
    char32_t character = 0;
    std::uint8_t gender = 0; // 0 女, 1 男, 2 中
};
extern const std::span<const NameCharacter> nameCharacters;

// A name of the reviewed collection (src/classics/data/reviewednames.txt): read in its line by a
// person, kept with the gender it suits and its 寓意. In book order, then text order.
struct ReviewedName
{
    std::array<char16_t, 2> characters{}; // the second 0 for a one-character name
    std::uint8_t length = 0;
    std::uint32_t line = 0;
    std::array<std::uint8_t, 2> positions{}; // in the line, in UTF-16 units
    std::uint8_t gender = 0; // 0 女, 1 男, 2 中
    TextRef meaning;
};
extern const std::span<const ReviewedName> reviewedNames;

// The particles that may part a name's characters in a clause, and the characters of grief,
// death, blame and denial that keep a clause from giving names no one has read.
extern const std::u16string_view particles;
extern const std::u16string_view clauseStops;

extern const char16_t textPool[];

inline QStringView poolText(TextRef text)
{
    return QStringView(textPool + text.start, text.length);
}

// A QString over text of the tables, which live as long as the program: shared, not copied.
inline QString tableString(QStringView text)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(text.data()), text.size());
}

} // namespace ClassicsTables
