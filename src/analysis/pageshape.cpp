#include "pageshape.h"

#include <QByteArrayView>

#include <algorithm>
#include <array>

namespace {

// Elements that nest as blocks in Qt's layout; others do not add to its cost.
constexpr std::array<QByteArrayView, 9> blockElements = {
    "table", "div", "blockquote", "ul", "ol", "dl", "center", "span", "font",
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Walks the page's tags, keeping the depth of tables and of block elements. Matching is by
// bytes: "<" and ">" never occur inside a GBK character.
class ShapeScanner
{
public:
    ShapeScanner(QByteArrayView page, const PageShapeLimits &limits)
        : m_page(page), m_limits(limits)
    {}

    bool withinLimits()
    {
        qsizetype run = 0;
        for (qsizetype i = 0; i < m_page.size();) {
            const char c = m_page[i];
            if (c == '<') {
                run = 0;
                i = readTag(i);
                if (m_tableDepth > m_limits.maxTableDepth || m_blockDepth > m_limits.maxBlockDepth)
                    return false;
                continue;
            }
            // A GBK character lets the line break; ASCII text without a space does not.
            run = (isSpace(c) || static_cast<unsigned char>(c) >= 0x80) ? 0 : run + 1;
            if (run > m_limits.maxUnbrokenRun)
                return false;
            ++i;
        }
        return true;
    }

private:
    // Reads the tag that starts at `start` and gives the position after it.
    qsizetype readTag(qsizetype start)
    {
        if (m_page.sliced(start).startsWith("<!--")) {
            const qsizetype end = m_page.indexOf("-->", start + 4);
            return end < 0 ? m_page.size() : end + 3;
        }
        qsizetype i = start + 1;
        const bool closing = i < m_page.size() && m_page[i] == '/';
        if (closing)
            ++i;
        const qsizetype nameStart = i;
        while (i < m_page.size() && isNameCharacter(m_page[i]))
            ++i;
        const QByteArrayView name = m_page.sliced(nameStart, i - nameStart);
        const qsizetype close = m_page.indexOf('>', i);
        const qsizetype end = close < 0 ? m_page.size() : close + 1;
        const bool selfClosing = close > 0 && m_page[close - 1] == '/';
        if (!name.isEmpty() && !selfClosing)
            count(name, closing ? -1 : 1);
        return end;
    }

    void count(QByteArrayView name, int step)
    {
        const auto sameName = [name](QByteArrayView element) {
            return name.compare(element, Qt::CaseInsensitive) == 0;
        };
        if (std::none_of(blockElements.begin(), blockElements.end(), sameName))
            return;
        m_blockDepth = std::max(0, m_blockDepth + step);
        if (sameName("table"))
            m_tableDepth = std::max(0, m_tableDepth + step);
    }

    QByteArrayView m_page;
    const PageShapeLimits &m_limits;
    int m_tableDepth = 0;
    int m_blockDepth = 0;
};

} // namespace

bool canShowSafely(const Text &page, const PageShapeLimits &limits)
{
    return ShapeScanner(page.toBytes(), limits).withinLimits();
}
