// Trimming and rewriting an analysis page on arbitrary page
// bytes. The page is what the site sent, so nothing about it can be trusted: markers missing,
// repeated, out of order or cut in half, tags nested without end.
//
// Input: the page (read as Text::fromBytes() reads it, so up to its first zero byte).

#include "analysispage.h"
#include "bytemodel.h"
#include "fuzzinput.h"
#include "text.h"

#include <array>
#include <string>
#include <utility>

namespace {

constexpr std::string_view startMarker = "<table id=";
constexpr std::string_view endMarker = R"(<div id="footer">)";

// The replacements the program makes, spelled out in GBK bytes here rather than converted, so that
// a fault in the conversion shows too.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> replacements{{
    // Quenlo工作室
    {"http://images.sohu.com/cs/jsfile/js/cpc.js", "Quenlo\xb9\xa4\xd7\xf7\xca\xd2"},
    {"/idcard/id5.php?m=", "http://www.google.com/search?hl=zh-CN&q="},
    // ★看看谁和我同名同姓 -> ★谷歌搜索一下这个名字★
    {"\xa1\xef\xbf\xb4\xbf\xb4\xcb\xad\xba\xcd\xce\xd2\xcd\xac\xc3\xfb\xcd\xac\xd0\xd5",
     "\xa1\xef\xb9\xc8\xb8\xe8\xcb\xd1\xcb\xf7\xd2\xbb\xcf\xc2\xd5\xe2\xb8\xf6\xc3\xfb\xd7\xd6\xa1"
     "\xef"},
}};

void checkTrim(const Text &page, const Text &trimmed)
{
    const std::string_view bytes = bytesOf(page);
    const std::size_t start = bytes.find(startMarker);
    const std::size_t end = bytes.find(endMarker);
    const bool found = start != npos && end != npos && start < end;
    FUZZ_REQUIRE(bytesOf(trimmed) ==
                 (found ? bytes.substr(start, end - start) : std::string_view()));
    FUZZ_REQUIRE(trimmed.isEmpty() ||
                 bytesOf(trimmed).substr(0, startMarker.size()) == startMarker);
    FUZZ_REQUIRE(bytesOf(trimmed).find(endMarker) == npos);
}

void checkRewrite(const Text &page)
{
    const Text rewritten = rewriteAnalysisPage(page);
    std::string expected(bytesOf(page));
    bool anyTarget = false;
    for (const auto &[target, replacement] : replacements) {
        anyTarget = anyTarget || bytesOf(page).find(target) != npos;
        expected = modelReplaceAll(expected, target, replacement);
    }
    FUZZ_REQUIRE(bytesOf(rewritten) == expected);
    if (!anyTarget)
        FUZZ_REQUIRE(rewritten == page);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Text page = Text::fromBytes(QByteArrayView(data, qsizetype(size)));
    const Text trimmed = trimAnalysisPage(page);
    checkTrim(page, trimmed);
    // The program rewrites only what it trimmed; the whole page reaches more of the replacements.
    checkRewrite(trimmed);
    checkRewrite(page);
    return 0;
}
