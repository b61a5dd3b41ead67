#pragma once

#include "text.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <initializer_list>

// An ordered list of Texts kept back to back in one buffer: a million short names cost their
// bytes and one offset each, instead of an allocation each.
class TextList
{
public:
    TextList() = default;

    void reserve(qsizetype count, qsizetype bytes);
    // Appends one Text made of the parts, in order.
    void append(std::initializer_list<std::reference_wrapper<const Text>> parts);
    // Wrapped, so that the list is the exact match: a braced Text alone matches this overload
    // itself, and clang calls it forever.
    void append(const Text &text) { append({std::cref(text)}); }

    [[nodiscard]] qsizetype size() const { return m_ends.size(); }
    [[nodiscard]] bool isEmpty() const { return m_ends.isEmpty(); }
    [[nodiscard]] Text at(qsizetype index) const;
    // The bytes of entry `index`, valid while the list is not changed.
    [[nodiscard]] QByteArrayView bytesAt(qsizetype index) const;

    // Every entry followed by `afterEach`, as one Text.
    [[nodiscard]] Text joined(const Text &afterEach) const;
    [[nodiscard]] QList<Text> toList() const;

    friend bool operator==(const TextList &left, const TextList &right) = default;

private:
    QByteArray m_bytes;
    QList<qsizetype> m_ends;
};
