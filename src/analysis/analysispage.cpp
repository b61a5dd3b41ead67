#include "analysispage.h"

#include "textcodec.h"

#include <QList>

#include <array>

namespace {

struct Replacement
{
    Text target;
    Text replacement;
};

constexpr std::size_t rowCount = 3;

// In the order they apply.
const std::array<Replacement, rowCount> &replacementRows()
{
    static const std::array<Replacement, rowCount> rows{{
        {Text::fromBytes("http://images.sohu.com/cs/jsfile/js/cpc.js"), toText(u"Quenlo工作室")},
        {Text::fromBytes("/idcard/id5.php?m="),
         Text::fromBytes("http://www.google.com/search?hl=zh-CN&q=")},
        {toText(u"★看看谁和我同名同姓"), toText(u"★谷歌搜索一下这个名字★")},
    }};
    return rows;
}

struct Hit
{
    qsizetype offset; // from 0
    const Replacement *row;
};

// Every row's targets in the page, in page order, found in one scan. That gives what replacing
// row after row would, because of how these targets are made: none overlaps itself or another
// (the ASCII ones share no end with a start, the Chinese one is all bytes above 0x7F), and no
// replacement joins the bytes beside it into a later row's target (the first replacement has no
// "/", its Chinese tail no 0xA1 byte to start a "★"; the second is ASCII only).
QList<Hit> targetsIn(QByteArrayView page)
{
    const auto &rows = replacementRows();
    std::array<qsizetype, rowCount> next{}; // each row's next target, -1 when there is none
    for (std::size_t row = 0; row < rows.size(); ++row)
        next[row] = page.indexOf(rows[row].target.toBytes());
    QList<Hit> hits;
    for (;;) {
        const Replacement *first = nullptr;
        qsizetype firstOffset = page.size();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (next[row] >= 0 && next[row] < firstOffset) {
                first = &rows[row];
                firstOffset = next[row];
            }
        }
        if (!first)
            return hits;
        hits.append({firstOffset, first});
        const qsizetype end = firstOffset + first->target.size();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (next[row] >= 0 && next[row] < end)
                next[row] = page.indexOf(rows[row].target.toBytes(), end);
        }
    }
}

} // namespace

Text trimAnalysisPage(const Text &page)
{
    static const Text startMarker = Text::fromBytes("<table id=");
    static const Text endMarker = Text::fromBytes(R"(<div id="footer">)");
    const qsizetype start = page.find(startMarker);
    const qsizetype end = page.find(endMarker);
    if (start == 0 || end == 0)
        return {};
    // A footer before the table gives a negative length, hence nothing.
    return page.substring(start, end - start);
}

Text rewriteAnalysisPage(const Text &page)
{
    // Pages reach megabytes: one pass into a buffer of the final size, not one copy per row.
    const QList<Hit> hits = targetsIn(page.toBytes());
    if (hits.isEmpty())
        return page;
    qsizetype size = page.size();
    for (const Hit &hit : hits)
        size += hit.row->replacement.size() - hit.row->target.size();
    Text result;
    result.reserve(size);
    qsizetype done = 0; // bytes of the page already taken care of
    for (const Hit &hit : hits) {
        result.append(page.substring(done + 1, hit.offset - done)).append(hit.row->replacement);
        done = hit.offset + hit.row->target.size();
    }
    result.append(page.substring(done + 1, page.size() - done));
    return result;
}
