/*
 * Cuts an analysis page down to its table and swaps fixed byte strings within it, relying on
 * Text's one-based find, where zero means not found, and its bounded substring.
 */
#include "analysispage.h"

#include "textcodec.h"

#include <array>
#include <utility>

Text trimAnalysisPage(const Text &page)
{
    static const Text startMarker = Text::fromBytes("<table id=");
    static const Text endMarker = Text::fromBytes(R"(<div id="footer">)");
    const qsizetype start = page.find(startMarker);
    const qsizetype end = page.find(endMarker);
    // Positions count from one, so only zero means a marker is absent; a table at 5 and footer at
    // 12 give the seven bytes 5 to 11.
    if (start == 0 || end == 0)
        return {};
    // A footer before the table gives a negative length, hence nothing.
    return page.substring(start, end - start);
}

Text rewriteAnalysisPage(const Text &page)
{
    using Replacement = std::pair<Text, Text>;
    static const std::array<Replacement, 3> replacements{{
        {Text::fromBytes("http://images.sohu.com/cs/jsfile/js/cpc.js"), toText(u"Quenlo工作室")},
        {Text::fromBytes("/idcard/id5.php?m="),
         Text::fromBytes("http://www.google.com/search?hl=zh-CN&q=")},
        {toText(u"★看看谁和我同名同姓"), toText(u"★谷歌搜索一下这个名字★")},
    }};
    Text result = page;
    for (const auto &[target, replacement] : replacements)
        result = result.replaceAll(target, replacement);
    return result;
}
