#include "analysisview.h"
#include "qtuserdialogs.h"
#include "resultwindow.h"
#include "safepage.h"
#include "textcodec.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Pieces repeated until the page is about `bytes` long, after the start of the analysis as the
// site's pages have it.
Text repeated(qsizetype bytes, const QString &head, const QString &piece, const QString &tail = {})
{
    const Text start = toText(u"<table id=\"r\"><tr><td>"_s + head);
    const Text unit = toText(piece);
    Text page;
    page.reserve(bytes + unit.size());
    page.append(start);
    while (page.size() + unit.size() <= bytes)
        page.append(unit);
    page.append(toText(tail));
    return page;
}

QString latinRunCut(qsizetype letters, const QString &letter)
{
    QString run;
    run.reserve(letters * letter.size());
    for (qsizetype i = 0; i < letters; ++i)
        run += letter;
    return run;
}

// An analysis page as the site builds one: the analysis table, a row for each of its 30 or so
// sections, each a table of its own of a few rows (some hundreds of cells in all), explanations,
// fonts, bold, links and an image, and between them the scripts, styles and comments of the
// site's advertising, which make up half of its bytes.
Text realisticPage(qsizetype bytes)
{
    const QString explanation =
        u"此数为刚强之数，意志坚定，可成大业，然过刚易折，宜修身养性，以德服人。"
        u"早年劳苦，中年渐入佳境，晚年福寿双全，家庭和睦，子孙兴旺。"_s;
    const QString advertising =
        u"<script type=\"text/javascript\">var cpro_id = 'u123456'; var cpro_w = 468; "
        u"var cpro_h = 60; document.write('<div id=\"ad\" style=\"width:468px\"></div>');"
        u"</script><style type=\"text/css\">#ad a { color: #0000cc; text-decoration: none; }"
        u"</style><!-- 广告位 开始 -->"_s.repeated(6) +
        u"<!-- 广告位 结束 -->"_s;
    const QString section =
        u"<tr><td colspan=\"2\" bgcolor=\"#f3e2c7\"><b>五格剖象法</b>：天格、人格、地格</td></tr>"
        u"<tr><td width=\"20%\" valign=\"top\">人格 23</td><td>"
        u"<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">"
        u"<tr><td width=\"30%\">数理</td><td><font color=\"#cc0000\">旭日东升之数</font>（大吉）"
        u"</td></tr><tr><td>基础运</td><td>"_s +
        explanation + u"</td></tr><tr><td>成功运</td><td>"_s + explanation +
        u"</td></tr><tr><td>社交运</td><td>名利双收，一鸣惊人。<br>"
        u"<a href=\"http://www.google.com/search?hl=zh-CN&amp;q=%B3%C2%CE%B0\">"
        u"★谷歌搜索一下这个名字★</a> <img src=\"/images/star.gif\" alt=\"★\"></td></tr></table>"_s +
        advertising + u"</td></tr>\n"_s;
    return repeated(bytes, u"<table width=\"100%\" cellpadding=\"2\">"_s, section, u"</table>"_s);
}

using PageMaker = std::function<Text(qsizetype)>;

// What a parent waits for once the analysis has arrived: the result window opens with the page,
// which is parsed, written anew, given to the view and laid out at the view's width, and paints
// itself. The view may lay out the rest of a long page later, a screenful at a time; the
// benchmark waits for that as well, so that no page can hide its cost there.
void BM_ShowPage(benchmark::State &state, const PageMaker &makePage)
{
    const Text page = makePage(state.range(0));
    QWidget mainWindow;
    QtUserDialogs dialogs;
    int blocks = 0;
    for (auto _ : state) {
        auto window =
            std::make_unique<ResultWindow>(mainWindow, u"QuenloNamrix"_s, page, std::nullopt,
                                           dialogs, QUrl(u"http://www.123cha.com"_s));
        window->show();
        window->repaint();
        const QTextDocument *shown = window->findChild<const AnalysisView *>()->document();
        benchmark::DoNotOptimize(shown->size());
        // Closing the window is not part of the wait.
        state.PauseTiming();
        blocks = shown->blockCount();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["blocks"] = blocks;
    state.SetBytesProcessed(state.iterations() * page.size());
}

// The writing alone, without Qt's parsing and layout.
void BM_WritePage(benchmark::State &state, const PageMaker &makePage)
{
    const Text page = makePage(state.range(0));
    for (auto _ : state) {
        QString written = safeAnalysisPage(page, QUrl(u"http://www.123cha.com"_s));
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(state.iterations() * page.size());
}

constexpr qsizetype KiB = 1024;
constexpr qsizetype MiB = 1024 * 1024;

void hostileSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(64 * KiB)->Arg(MiB)->Arg(8 * MiB)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(BM_ShowPage, realistic, realisticPage)
    ->Arg(100 * KiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WritePage, realistic, realisticPage)
    ->Arg(100 * KiB)
    ->Unit(benchmark::kMillisecond);

// Tables nested without end, in the spellings that Qt's own parser reads as tables.
BENCHMARK_CAPTURE(BM_ShowPage, tables_spaced, [](qsizetype bytes) {
    return repeated(bytes, {}, u"< table><tr><td>"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, tables_entity, [](qsizetype bytes) {
    return repeated(bytes, {}, u"<t&#97;ble><tr><td>"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, tables_upper_case, [](qsizetype bytes) {
    return repeated(bytes, {}, u"<TABLE><TR><TD>"_s);
})->Apply(hostileSizes);
// Nested tables with text in every one.
BENCHMARK_CAPTURE(BM_ShowPage, tables_with_text, [](qsizetype bytes) {
    return repeated(bytes, {}, u"<table><tr><td>"_s + QString(500, u'陈'));
})->Apply(hostileSizes);
// Many cells inside tables nested as deep as the writer lets them.
BENCHMARK_CAPTURE(BM_ShowPage, cells_deep, [](qsizetype bytes) {
    return repeated(bytes, u"<table><tr><td>"_s.repeated(7) + u"<table>"_s,
                    u"<tr><td>陈</td><td>伟</td></tr>"_s);
})->Apply(hostileSizes);
// Spanned cells, which make the grid Qt lays out far larger than the cells the page writes: a row
// of cells each spanning many columns, cells spanning many rows, which push the cells of the rows
// below them to the right, both at once, and whole rows of such cells, as a hostile site sent.
BENCHMARK_CAPTURE(BM_ShowPage, span_columns, [](qsizetype bytes) {
    return repeated(bytes, u"<table><tr>"_s, u"<td colspan=20>陈</td>"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, span_rows, [](qsizetype bytes) {
    return repeated(bytes, u"<table>"_s, u"<tr><td rowspan=100>陈</td></tr>"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, span_both, [](qsizetype bytes) {
    return repeated(bytes, u"<table>"_s, u"<tr><td colspan=20 rowspan=100>陈</td></tr>"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, span_overlapping, [](qsizetype bytes) {
    return repeated(bytes, u"<table>"_s,
                    u"<tr>"_s + u"<td colspan=20 rowspan=100>"_s.repeated(120) + u"</tr>"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, list_flat, [](qsizetype bytes) {
    return repeated(bytes, u"<ul>"_s, u"<li>x"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, rows, [](qsizetype bytes) {
    return repeated(bytes, u"<table>"_s, u"<tr><td>陈伟</td></tr>"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, short_lines, [](qsizetype bytes) {
    return repeated(bytes, {}, u"a<br>"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, paragraphs, [](qsizetype bytes) {
    return repeated(bytes, {}, u"<p>陈伟</p>"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, chinese_text, [](qsizetype bytes) {
    return repeated(bytes, {}, u"陈伟吉凶参半，"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, nested_inline, [](qsizetype bytes) {
    return repeated(bytes, {}, u"<b>"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, nested_div, [](qsizetype bytes) {
    return repeated(bytes, {}, u"<div>"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, unmatched_closing, [](qsizetype bytes) {
    return repeated(bytes, {}, u"<div></span>"_s);
})->Apply(hostileSizes);
// One word without a place to break a line, in several scripts, split by tags or not.
BENCHMARK_CAPTURE(BM_ShowPage, run_latin, [](qsizetype bytes) {
    return repeated(bytes, {}, u"abcdefgh"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, run_split_by_tags, [](qsizetype bytes) {
    return repeated(bytes, {}, u"a<b>b</b><i>c</i>"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, run_greek, [](qsizetype bytes) {
    return repeated(bytes, {}, latinRunCut(16, u"αβγ"_s));
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, run_pinyin, [](qsizetype bytes) {
    return repeated(bytes, {}, latinRunCut(16, u"ǎóè"_s));
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, run_replacement_character, [](qsizetype bytes) {
    return repeated(bytes, {}, QString(16, QChar(0xFFFD)));
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, run_nobr, [](qsizetype bytes) {
    return repeated(bytes, u"<nobr>"_s, u"陈伟abc。"_s, u"</nobr>"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, run_no_break_space, [](qsizetype bytes) {
    return repeated(bytes, {}, u"a&nbsp;"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, images, [](qsizetype bytes) {
    return repeated(bytes, {}, u"<img src=\"/dev/stdin\" alt=\"图\">"_s);
})->Apply(hostileSizes);
// What the parser itself finds hard: a tag with thousands of attributes, each compared with all
// before it, and misnested formatting tags that make it clone elements for every paragraph.
BENCHMARK_CAPTURE(BM_ShowPage, attributes, [](qsizetype bytes) {
    QString tag = u"<p"_s;
    for (int i = 0; tag.size() < bytes; ++i)
        tag += u" a"_s + QString::number(i);
    return toText(tag + u">x"_s);
})->Apply(hostileSizes);
BENCHMARK_CAPTURE(BM_ShowPage, formatting_clones, [](qsizetype bytes) {
    QString head = u"<p>"_s;
    for (int i = 0; i < 2000; ++i)
        head += u"<b a=%1>"_s.arg(i);
    return repeated(bytes, head, u"</p><p>x"_s);
})->Apply(hostileSizes);
