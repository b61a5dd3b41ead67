/*
 * Keeps every entry's bytes back to back in m_bytes, with m_ends holding each entry's end offset.
 * Entry i therefore spans from the previous end (0 for the first entry) to m_ends[i]. append()
 * writes the bytes first and then records the new end, and readers slice the buffer by those
 * offsets.
 */
#include "textlist.h"

#include <cstring>

void TextList::reserve(qsizetype count, qsizetype bytes)
{
    m_ends.reserve(count);
    m_bytes.reserve(bytes);
}

void TextList::append(std::initializer_list<std::reference_wrapper<const Text>> parts)
{
    for (const Text &part : parts)
        m_bytes.append(part.toBytes().constData(), part.size());
    // Recorded once, after all parts, so the parts make a single entry; an empty part list adds an
    // empty entry.
    m_ends.append(m_bytes.size());
}

QByteArrayView TextList::bytesAt(qsizetype index) const
{
    // E.g. entries "ab" and "c" give m_bytes "abc" and m_ends {2, 3}, so entry 1 starts at 2 and
    // spans one byte.
    const qsizetype begin = index == 0 ? 0 : m_ends.at(index - 1);
    return QByteArrayView(m_bytes).sliced(begin, m_ends.at(index) - begin);
}

Text TextList::at(qsizetype index) const
{
    // Every entry was a Text, so it holds no zero byte.
    return Text(bytesAt(index).toByteArray());
}

Text TextList::joined(const Text &afterEach) const
{
    // Sized exactly as every entry's bytes plus one afterEach per entry; an empty list gives an
    // empty Text.
    QByteArray bytes(m_bytes.size() + size() * afterEach.size(), Qt::Uninitialized);
    char *out = bytes.data();
    qsizetype begin = 0;
    for (const qsizetype end : m_ends) {
        std::memcpy(out, m_bytes.constData() + begin, size_t(end - begin));
        out += end - begin;
        std::memcpy(out, afterEach.toBytes().constData(), size_t(afterEach.size()));
        out += afterEach.size();
        begin = end;
    }
    return Text(std::move(bytes));
}

QList<Text> TextList::toList() const
{
    QList<Text> texts;
    texts.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        texts.append(at(i));
    return texts;
}
