/*
 * Measures how long trimming and then rewriting an analysis page takes, on generated pages of 100
 * KiB, 1 MiB and 10 MiB. generatedAnalysisPage builds the page once per size, outside the timed
 * loop. Each iteration passes that page through trimAnalysisPage and then rewriteAnalysisPage, and
 * throughput is counted in bytes of the input page.
 */
#include "analysispage.h"
#include "textcodec.h"

#include <benchmark/benchmark.h>

namespace {

// A page shaped like the site's: a head, the analysis table dense with every text the rewrite
// replaces, the footer and some tail, about `bytes` long in all.
Text generatedAnalysisPage(qsizetype bytes)
{
    const Text head = toText(u"<html><head><title>姓名测试 陈伟</title>"
                             u"<script src=\"http://images.sohu.com/cs/jsfile/js/cpc.js\"></script>"
                             u"</head><body><table id=\"analysis\">");
    const Text row = toText(u"<tr><td>陈伟</td><td>五格：天格 人格 地格 总格 外格，吉凶参半。</td>"
                            u"<td><script src=\"http://images.sohu.com/cs/jsfile/js/cpc.js\">"
                            u"</script><a href=\"/idcard/id5.php?m=%B3%C2%CE%B0\">"
                            u"★看看谁和我同名同姓</a></td></tr>");
    const Text tail = toText(u"</table><div id=\"footer\">版权所有 ★看看谁和我同名同姓</div>"
                             u"</body></html>");
    Text page;
    page.reserve(bytes + row.size());
    page.append(head);
    // A row is added only while the row and the tail still fit, so the finished page is at most
    // `bytes` long. The exception is when the head plus the tail alone already exceed `bytes`.
    while (page.size() + row.size() + tail.size() <= bytes)
        page.append(row);
    page.append(tail);
    return page;
}

void BM_TrimAndRewrite(benchmark::State &state)
{
    const Text page = generatedAnalysisPage(state.range(0));
    for (auto _ : state) {
        Text shown = rewriteAnalysisPage(trimAnalysisPage(page));
        benchmark::DoNotOptimize(shown);
    }
    state.SetBytesProcessed(state.iterations() * page.size());
}

} // namespace

BENCHMARK(BM_TrimAndRewrite)
    ->Arg(100 * 1024)
    ->Arg(1024 * 1024)
    ->Arg(10 * 1024 * 1024)
    ->Unit(benchmark::kMillisecond);
