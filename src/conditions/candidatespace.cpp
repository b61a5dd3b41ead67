#include "candidatespace.h"

CandidateSpace::CandidateSpace(QList<QList<char32_t>> places) : m_places(std::move(places))
{
    if (m_places.isEmpty() || m_places.size() > 3)
        return;
    m_size = 1;
    for (const QList<char32_t> &place : std::as_const(m_places))
        m_size *= place.size();
}

CandidateSpace::CandidateSpace(std::vector<GivenName> names)
    : m_names(std::move(names)), m_listed(true), m_size(qint64(m_names.size()))
{}

GivenName CandidateSpace::at(qint64 index) const
{
    if (m_listed)
        return m_names[std::size_t(index)];
    // The number read in mixed radix, the last place changing fastest: names come in the order
    // of their characters.
    GivenName name;
    name.length = int(m_places.size());
    for (qsizetype place = m_places.size() - 1; place >= 0; --place) {
        const QList<char32_t> &characters = m_places[place];
        name.characters[std::size_t(place)] = characters[index % characters.size()];
        index /= characters.size();
    }
    return name;
}
