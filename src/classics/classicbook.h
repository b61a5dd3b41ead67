#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>

// The books names from the classics come from, in the order that decides which line a name keeps.
enum class ClassicBook : std::uint8_t
{
    Shijing, // 诗经
    Chuci,   // 楚辞
    Tangshi, // 唐诗三百首
    Songci,  // 宋词三百首
};

inline constexpr std::array<ClassicBook, 4> allClassicBooks = {
    ClassicBook::Shijing, ClassicBook::Chuci, ClassicBook::Tangshi, ClassicBook::Songci};

// A choice of books, any of them together.
class ClassicBooks
{
public:
    constexpr ClassicBooks() = default;
    constexpr ClassicBooks(std::initializer_list<ClassicBook> books)
    {
        for (const ClassicBook book : books)
            insert(book);
    }
    static constexpr ClassicBooks all()
    {
        return {ClassicBook::Shijing, ClassicBook::Chuci, ClassicBook::Tangshi,
                ClassicBook::Songci};
    }

    [[nodiscard]] constexpr bool contains(ClassicBook book) const { return m_bits & bit(book); }
    [[nodiscard]] constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr void insert(ClassicBook book) { m_bits |= bit(book); }

    friend constexpr bool operator==(ClassicBooks, ClassicBooks) = default;

private:
    static constexpr std::uint8_t bit(ClassicBook book)
    {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(book));
    }

    std::uint8_t m_bits = 0;
};

// 诗经, 楚辞, 唐诗三百首, 宋词三百首.
[[nodiscard]] QString bookName(ClassicBook book);
