/*
 * Implements Text's operations over its QByteArray and turns the interface's 1-based positions
 * into QByteArray's 0-based indexes. Each operation builds a new Text through the private
 * constructor, and only append() changes the Text it is called on. find, replaceAll and split all
 * search with QByteArray::indexOf, so occurrences are taken left to right and never overlap.
 */
#include "text.h"

#include <cstring>
#include <limits>

Text Text::fromBytes(QByteArrayView bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    // Cutting at the first zero byte keeps the rule that no Text holds one.
    return Text((zero < 0 ? bytes : bytes.first(zero)).toByteArray());
}

Text Text::concatenate(std::initializer_list<std::reference_wrapper<const Text>> parts)
{
    qsizetype total = 0;
    for (const Text &part : parts)
        total += part.size();
    // One allocation and plain copies: names are built this way a million at a time.
    QByteArray bytes(total, Qt::Uninitialized);
    char *out = bytes.data();
    for (const Text &part : parts) {
        std::memcpy(out, part.m_bytes.constData(), size_t(part.size()));
        out += part.size();
    }
    return Text(std::move(bytes));
}

Text operator+(const Text &left, const Text &right)
{
    return Text::concatenate({left, right});
}

Text &Text::append(const Text &other)
{
    m_bytes.append(other.m_bytes);
    return *this;
}

qsizetype Text::find(const Text &needle) const
{
    // indexOf gives -1 when the needle is absent and 0 for an empty needle, so adding 1 yields the
    // promised 0 and 1.
    return m_bytes.indexOf(needle.m_bytes) + 1;
}

Text Text::substring(qsizetype start, qsizetype length) const
{
    if (length <= 0)
        return {};
    // The asked range is [start, start + length); keep only what lies inside [1, size].
    constexpr qsizetype maxPosition = std::numeric_limits<qsizetype>::max();
    // Saturates instead of overflowing when start + length would pass the largest qsizetype.
    const qsizetype askedEnd =
        (start > 0 && length > maxPosition - start) ? maxPosition : start + length;
    const qsizetype first = std::max<qsizetype>(start, 1);
    // E.g. on "abcde", substring(-1, 4) asks for [-1, 3), so first is 1 and end is 3, giving "ab";
    // substring(4, 9) clips end to 6, giving "de".
    const qsizetype end = std::min<qsizetype>(askedEnd, size() + 1);
    if (end <= first)
        return {};
    return Text(m_bytes.sliced(first - 1, end - first));
}

Text Text::replaceAll(const Text &needle, const Text &replacement) const
{
    if (needle.isEmpty())
        return *this;
    qsizetype from = 0;
    qsizetype hit = m_bytes.indexOf(needle.m_bytes, from);
    if (hit < 0)
        return *this;
    // One pass into a fresh buffer keeps this linear however many occurrences there are.
    QByteArray result;
    result.reserve(m_bytes.size());
    while (hit >= 0) {
        result.append(QByteArrayView(m_bytes).sliced(from, hit - from));
        result.append(replacement.m_bytes);
        // Resuming after the whole match keeps hits from overlapping: replacing "aa" in "aaa"
        // changes only the first two bytes, giving the replacement followed by "a".
        from = hit + needle.size();
        hit = m_bytes.indexOf(needle.m_bytes, from);
    }
    result.append(QByteArrayView(m_bytes).sliced(from));
    return Text(std::move(result));
}

QList<Text> Text::split(const Text &separator) const
{
    if (separator.isEmpty())
        return {*this};
    QList<Text> pieces;
    qsizetype from = 0;
    for (qsizetype hit = m_bytes.indexOf(separator.m_bytes); hit >= 0;
         hit = m_bytes.indexOf(separator.m_bytes, from)) {
        // Adjacent separators give empty pieces: "a,,b" split on "," yields "a", "", "b".
        pieces.append(Text(m_bytes.sliced(from, hit - from)));
        from = hit + separator.size();
    }
    // What follows the last separator is always appended, so a Text without the separator, or an
    // empty one, gives one piece.
    pieces.append(Text(m_bytes.sliced(from)));
    return pieces;
}

int Text::toInteger() const
{
    QByteArrayView digits(m_bytes);
    const bool negative = digits.startsWith('-');
    if (negative)
        digits = digits.sliced(1);
    if (digits.isEmpty())
        return 0;
    // Accumulate as a negative number so that INT_MIN fits.
    long long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        // E.g. "2147483648" reaches -2147483648 here, which is still in range, and fails only once
        // it is negated below.
        value = value * 10 - (c - '0');
        if (value < std::numeric_limits<int>::min())
            return 0;
    }
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<int>::max())
            return 0;
    }
    return static_cast<int>(value);
}
