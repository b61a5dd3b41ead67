// Writing an analysis page anew for the view, on arbitrary page bytes: whatever the site sends, the
// written page reads back as itself, holds only the elements and attributes the view is allowed,
// no control character, no link but to a place of the page or to an absolute http or https
// address, which a saved page cannot resolve to a file either, and stays within every
// limit, the cells of the grids that its tables' spans make among them.
//
// Input: one byte choosing the limits (even: the program's; odd: tiny ones, which small inputs
// reach), then the page (read as Text::fromBytes() reads it, so up to its first zero byte).

#include "boundedparse.h"
#include "fuzzinput.h"
#include "safepage.h"
#include "tablegrid.h"
#include "text.h"

#include <gumbo.h>

#include <QString>
#include <QUrl>

#include <cstring>
#include <vector>

namespace {

const SafePageLimits tinyLimits{6, 2, 24, 6, 4, 1'200, 8};
const QUrl site(QStringLiteral("http://www.123cha.com"));

bool isAllowedElement(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_TABLE:
    case GUMBO_TAG_TBODY: // the parser's, around the rows
    case GUMBO_TAG_TR:
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH:
    case GUMBO_TAG_P:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_BR:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_B:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_I:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_U:
    case GUMBO_TAG_CENTER:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_A:
        return true;
    default:
        return false;
    }
}

bool isAllowedAttribute(GumboTag tag, std::string_view name)
{
    const auto oneOf = [&](std::initializer_list<std::string_view> names) {
        for (const std::string_view allowed : names)
            if (name == allowed)
                return true;
        return false;
    };
    switch (tag) {
    case GUMBO_TAG_TABLE:
        return oneOf({"width", "align", "bgcolor", "border", "cellpadding", "cellspacing"});
    case GUMBO_TAG_TR:
        return oneOf({"align", "valign", "bgcolor"});
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH:
        return oneOf({"colspan", "rowspan", "width", "align", "valign", "bgcolor"});
    case GUMBO_TAG_P:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
        return name == "align";
    case GUMBO_TAG_FONT:
        return oneOf({"color", "size"});
    case GUMBO_TAG_A:
        return oneOf({"href", "name"});
    default:
        return false;
    }
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n') || (u >= 0x7F && u <= 0x9F) || u == 0xFEFF)
            return true;
    }
    return false;
}

// Empty, a place of the page ("#name"), or an http or https address whose host comes right after
// its two slashes, with no backslash before its query, which browsers would read as a slash.
bool isWebOrInPage(const QString &href)
{
    if (href.isEmpty() || href.startsWith(u'#'))
        return true;
    const qsizetype colon = href.indexOf(u':');
    if (colon < 0)
        return false;
    const QString scheme = href.first(colon).toLower();
    if (scheme != QLatin1StringView("http") && scheme != QLatin1StringView("https"))
        return false;
    const QStringView rest = QStringView(href).sliced(colon + 1);
    qsizetype end = 0;
    while (end < rest.size() && rest[end] != u'?' && rest[end] != u'#')
        ++end;
    const QStringView beforeQuery = rest.first(end);
    return beforeQuery.startsWith(QLatin1StringView("//")) && beforeQuery.size() > 2 &&
           beforeQuery[2] != u'/' && !beforeQuery.contains(u'\\');
}

bool breaksRun(char32_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == 0x200B || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// A cell's span as written: digits alone, within what the writer allows.
int writtenSpan(const GumboElement &cell, const char *name, int maxSpan)
{
    const GumboAttribute *span = gumbo_get_attribute(&cell.attributes, name);
    if (!span)
        return 1;
    bool number = false;
    const int value = QByteArray(span->value).toInt(&number);
    FUZZ_REQUIRE(number && value >= 1 && value <= maxSpan);
    return value;
}

bool isInline(GumboTag tag)
{
    return tag == GUMBO_TAG_SPAN || tag == GUMBO_TAG_FONT || tag == GUMBO_TAG_B ||
           tag == GUMBO_TAG_STRONG || tag == GUMBO_TAG_I || tag == GUMBO_TAG_EM ||
           tag == GUMBO_TAG_U || tag == GUMBO_TAG_A;
}

// What the written page holds, read back with the parser.
struct Census
{
    int depth = 0;
    int tableDepth = 0;
    int elements = 0;
    int cells = 0;
    qint64 gridCells = 0; // of every table's grid, as Qt lays it out
    int listItems = 0;
    qsizetype characters = 0;
    int longestRun = 0;
};

void checkAndCount(const GumboNode &root, Census &census)
{
    struct Frame
    {
        const GumboNode *node;
        unsigned next;
        int depth;
        int tableDepth;
    };
    int run = 0;
    std::vector<TableGrid> grids; // of the tables around
    std::vector<Frame> frames{{&root, 0, 0, 0}};
    while (!frames.empty()) {
        Frame &frame = frames.back();
        const GumboVector &children = frame.node->v.element.children;
        if (frame.next >= children.length) {
            if (frame.node != &root && !isInline(frame.node->v.element.tag))
                run = 0;
            if (frame.node != &root && frame.node->v.element.tag == GUMBO_TAG_TABLE) {
                census.gridCells += grids.back().cells();
                grids.pop_back();
            }
            frames.pop_back();
            continue;
        }
        const auto &node = *static_cast<const GumboNode *>(children.data[frame.next++]);
        const int depth = frame.depth;
        const int tableDepth = frame.tableDepth;
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) {
            const QString text = QString::fromUtf8(node.v.text.text);
            FUZZ_REQUIRE(!hasControlCharacter(text));
            for (const char32_t c : text.toUcs4()) {
                ++census.characters;
                run = breaksRun(c) ? 0 : run + 1;
                census.longestRun = std::max(census.longestRun, run);
            }
            continue;
        }
        // No comments, no CDATA, nothing but elements and text.
        FUZZ_REQUIRE(node.type == GUMBO_NODE_ELEMENT);
        const GumboElement &element = node.v.element;
        FUZZ_REQUIRE(element.tag_namespace == GUMBO_NAMESPACE_HTML);
        FUZZ_REQUIRE(isAllowedElement(element.tag));
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
            FUZZ_REQUIRE(isAllowedAttribute(element.tag, attribute->name));
            const QString value = QString::fromUtf8(attribute->value);
            FUZZ_REQUIRE(!hasControlCharacter(value));
            if (std::strcmp(attribute->name, "href") == 0)
                FUZZ_REQUIRE(isWebOrInPage(value));
        }
        if (element.tag == GUMBO_TAG_TBODY) {
            frames.push_back({&node, 0, depth, tableDepth});
            continue;
        }
        ++census.elements;
        const bool cell = element.tag == GUMBO_TAG_TD || element.tag == GUMBO_TAG_TH;
        census.cells += cell;
        if (element.tag == GUMBO_TAG_TABLE) {
            grids.emplace_back();
        } else if (element.tag == GUMBO_TAG_TR) {
            FUZZ_REQUIRE(!grids.empty());
            grids.back().beginRow();
        } else if (cell) {
            FUZZ_REQUIRE(!grids.empty());
            grids.back().addCell(writtenSpan(element, "colspan", 20),
                                 writtenSpan(element, "rowspan", 100));
        }
        census.listItems += element.tag == GUMBO_TAG_LI;
        const int innerTables = tableDepth + (element.tag == GUMBO_TAG_TABLE);
        census.depth = std::max(census.depth, depth + 1);
        census.tableDepth = std::max(census.tableDepth, innerTables);
        if (!isInline(element.tag))
            run = 0;
        frames.push_back({&node, 0, depth + 1, innerTables});
    }
}

void checkWritten(const QString &written, const SafePageLimits &limits)
{
    const QByteArray utf8 = written.toUtf8();
    const BoundedParse parse(utf8);
    FUZZ_REQUIRE(parse.root() && !parse.truncated());
    Census census;
    checkAndCount(*parse.root(), census);
    // The note that ends a cut page is the one paragraph beyond the limits.
    FUZZ_REQUIRE(census.depth <= limits.maxDepth);
    FUZZ_REQUIRE(census.tableDepth <= limits.maxTableDepth);
    FUZZ_REQUIRE(census.elements <= limits.maxElements + 1);
    FUZZ_REQUIRE(census.cells <= limits.maxTableCells);
    FUZZ_REQUIRE(census.gridCells <= limits.maxTableCells);
    FUZZ_REQUIRE(census.listItems <= limits.maxListItems);
    // Every character weighs at least 2.
    FUZZ_REQUIRE(census.characters <= limits.maxLayoutWeight / 2 + pageCutNote().size());
    // One more when the run ends in a character beyond the Basic Multilingual Plane.
    FUZZ_REQUIRE(census.longestRun <= limits.maxUnbrokenRun + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const SafePageLimits limits =
        input.takeInteger<std::uint8_t>() % 2 ? tinyLimits : SafePageLimits{};
    const std::string_view page = input.takeRest();
    const QString written = safeAnalysisPage(
        Text::fromBytes(QByteArrayView(page.data(), qsizetype(page.size()))), site, limits);
    checkWritten(written, limits);
    FUZZ_REQUIRE(safePageHtml(written, site, limits) == written);
    return 0;
}
