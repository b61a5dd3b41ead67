#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <functional>
#include <initializer_list>

// A GBK (GB18030) byte string that never holds a zero byte: the one string type of the program.
// Positions count bytes and start at 1; lengths count bytes. Texts are values: every operation
// returns a new Text and leaves its inputs unchanged (the bytes are implicitly shared).
//
// Choices for what the operations leave open:
// - find() of an absent needle gives 0; an empty needle is found at 1.
// - substring() never reads outside the Text: it yields the part of the asked range that lies
//   inside the Text, possibly empty (start below 1, length of zero or less, or past the end).
// - toInteger() of a Text that is not a plain decimal integer ("-" optional, digits only, nothing
//   else), or whose value lies outside the signed 32-bit range, gives 0.
// - split() with an empty separator gives the Text itself as the one piece; an empty Text splits
//   into one empty piece.
// - replaceAll() with an empty needle gives the Text unchanged.
class Text
{
public:
    Text() = default;

    // The bytes up to, not including, the first zero byte (all of them when there is none).
    static Text fromBytes(QByteArrayView bytes);
    // The inputs in order, nothing between them.
    static Text concatenate(std::initializer_list<std::reference_wrapper<const Text>> parts);

    // The Text's bytes, nothing added.
    [[nodiscard]] const QByteArray &toBytes() const { return m_bytes; }
    [[nodiscard]] qsizetype size() const { return m_bytes.size(); }
    [[nodiscard]] bool isEmpty() const { return m_bytes.isEmpty(); }

    [[nodiscard]] qsizetype find(const Text &needle) const;
    [[nodiscard]] Text substring(qsizetype start, qsizetype length) const;
    [[nodiscard]] Text replaceAll(const Text &needle, const Text &replacement) const;
    [[nodiscard]] QList<Text> split(const Text &separator) const;
    [[nodiscard]] int toInteger() const;

    // Appends in place with amortised growth, for texts that are built piece by piece.
    Text &append(const Text &other);
    void reserve(qsizetype bytes) { m_bytes.reserve(bytes); }

    friend Text operator+(const Text &left, const Text &right);
    friend bool operator==(const Text &left, const Text &right) = default;

private:
    friend class TextList;
    explicit Text(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    QByteArray m_bytes;
};
