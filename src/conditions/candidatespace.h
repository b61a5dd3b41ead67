#pragma once

#include "givenname.h"

#include <QList>

#include <vector>

// All the given names a draw chooses among, before the conditions that need the whole name are
// checked: numbered from 0, so that a draw can pick numbers at random without repeats and a count
// can walk them.
class CandidateSpace
{
public:
    CandidateSpace() = default;
    // Every combination of one character for each place of the given name, the first place first.
    explicit CandidateSpace(QList<QList<char32_t>> places);
    // These names, each once.
    explicit CandidateSpace(std::vector<GivenName> names);

    [[nodiscard]] qint64 size() const { return m_size; }
    [[nodiscard]] bool isEmpty() const { return m_size == 0; }
    [[nodiscard]] GivenName at(qint64 index) const;

private:
    QList<QList<char32_t>> m_places;
    std::vector<GivenName> m_names;
    bool m_listed = false;
    qint64 m_size = 0;
};
