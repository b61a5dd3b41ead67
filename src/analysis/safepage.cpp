#include "safepage.h"

#include "asciiclasses.h"
#include "boundedparse.h"
#include "codepoints.h"
#include "htmlspace.h"
#include "tablegrid.h"
#include "textcodec.h"
#include "weblink.h"

#include <gumbo.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int elementWeight = 16;
constexpr int scriptChangeWeight = 8;
constexpr qsizetype maxHrefLength = 2048;
constexpr qsizetype maxAnchorNameLength = 64;
constexpr int maxColumnSpan = 20;
constexpr int maxRowSpan = 100;
constexpr char16_t zeroWidthSpace = 0x200B;

const char *noteUtf8()
{
    static const QByteArray note = pageCutNote().toUtf8();
    return note.constData();
}

// ---- Characters ------------------------------------------------------------------------------

// Control characters, byte-order marks, noncharacters and halves of surrogate pairs: nothing a
// page needs to show, and some (U+0000) cut a saved page short.
bool isLeftOut(char32_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n') || (c >= 0x7F && c <= 0x9F) || c == 0xFEFF ||
           (c >= 0xD800 && c <= 0xDFFF) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// Where a line may break whatever stands around: after white space and the zero-width space, and
// between ideographs. Other scripts' letters, and the punctuation that may not start or end a
// line, run on.
bool breaksRun(char32_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == zeroWidthSpace ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

void appendEscaped(QString &out, char32_t c, bool inAttribute)
{
    switch (c) {
    case u'&':
        out += u"&amp;"_s;
        return;
    case u'<':
        out += u"&lt;"_s;
        return;
    case u'>':
        out += u"&gt;"_s;
        return;
    case u'"':
        if (inAttribute) {
            out += u"&quot;"_s;
            return;
        }
        break;
    default:
        break;
    }
    out += QChar::fromUcs4(c);
}

// ---- Attributes ------------------------------------------------------------------------------

QStringView trimmed(QStringView value)
{
    qsizetype start = 0;
    qsizetype end = value.size();
    while (start < end && isHtmlSpace(value[start].unicode()))
        ++start;
    while (end > start && isHtmlSpace(value[end - 1].unicode()))
        --end;
    return value.sliced(start, end - start);
}

// HTML's non-negative integer: white space, an optional '+', digits; what follows is ignored.
// Saturates rather than overflowing. *end is where the digits stopped.
std::optional<int> parseInteger(QStringView value, qsizetype *end = nullptr)
{
    qsizetype i = 0;
    while (i < value.size() && isHtmlSpace(value[i].unicode()))
        ++i;
    if (i < value.size() && value[i] == u'+')
        ++i;
    const qsizetype digitsStart = i;
    int number = 0;
    for (; i < value.size() && isAsciiDigit(value[i]); ++i)
        number = std::min(number * 10 + (value[i].unicode() - u'0'), 1'000'000);
    if (end)
        *end = i;
    if (i == digitsStart)
        return std::nullopt;
    return number;
}

std::optional<QString> clampedInteger(QStringView value, int low, int high)
{
    const std::optional<int> number = parseInteger(value);
    if (!number)
        return std::nullopt;
    return QString::number(std::clamp(*number, low, high));
}

// Pixels or a percentage; none when zero.
std::optional<QString> widthValue(QStringView value)
{
    qsizetype end = 0;
    const std::optional<int> number = parseInteger(value, &end);
    if (!number || *number == 0)
        return std::nullopt;
    if (end < value.size() && value[end] == u'%')
        return QString::number(std::min(*number, 100)) + u'%';
    return QString::number(std::min(*number, 2000));
}

std::optional<QString> keyword(QStringView value, std::initializer_list<QStringView> allowed)
{
    const QString word = trimmed(value).toString().toLower();
    for (const QStringView candidate : allowed)
        if (word == candidate)
            return word;
    return std::nullopt;
}

// "#rgb", "#rrggbb", six hexadecimal digits, or a colour's name.
std::optional<QString> colourValue(QStringView value)
{
    QStringView colour = trimmed(value);
    const bool hash = colour.startsWith(u'#');
    const QStringView digits = hash ? colour.sliced(1) : colour;
    if ((digits.size() == 6 || (hash && digits.size() == 3)) &&
        std::all_of(digits.begin(), digits.end(), [](QChar c) { return isAsciiHexDigit(c); }))
        return u'#' + digits.toString().toLower();
    if (!hash && !colour.isEmpty() && colour.size() <= 20 &&
        std::all_of(colour.begin(), colour.end(), [](QChar c) { return isAsciiLetter(c); }))
        return colour.toString().toLower();
    return std::nullopt;
}

std::optional<QString> fontSizeValue(QStringView value)
{
    const QStringView size = trimmed(value);
    const bool signed_ = size.size() == 2 && (size[0] == u'+' || size[0] == u'-');
    const QStringView digit = signed_ ? size.sliced(1) : size;
    if (digit.size() == 1 && digit[0] >= u'1' && digit[0] <= u'7')
        return size.toString();
    return std::nullopt;
}

// A link to a place of the page as it is, or else to a web address, made absolute against the
// site's, so that a saved page links nowhere else either. Browsers skip tabs and line breaks in
// addresses ("java\tscript:"), so they go first.
std::optional<QString> hrefValue(QStringView value, const QUrl &site)
{
    QString cleaned;
    forEachCodePoint(value, [&](QStringView unit, char32_t c) {
        if (c != u'\t' && c != u'\n' && c != u'\r' && !isLeftOut(c))
            cleaned += unit;
        return true;
    });
    const QString href = trimmed(cleaned).toString();
    if (href.size() > maxHrefLength)
        return std::nullopt;
    // An empty address is kept: the view leaves it alone.
    if (href.isEmpty() || href.startsWith(u'#'))
        return href;
    const std::optional<QString> absolute = absoluteWebLink(href, site);
    if (!absolute || absolute->size() > maxHrefLength)
        return std::nullopt;
    return absolute;
}

std::optional<QString> anchorNameValue(QStringView value)
{
    if (value.isEmpty() || value.size() > maxAnchorNameLength)
        return std::nullopt;
    for (const QChar c : value)
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'_' && c != u'-' && c != u'.' &&
            c != u':')
            return std::nullopt;
    return value.toString();
}

bool isHeading(GumboTag tag)
{
    return tag >= GUMBO_TAG_H1 && tag <= GUMBO_TAG_H6;
}

// A cell's span as written: 1 unless the cell gives a number, which is clamped to what is allowed.
int spanOf(const GumboElement &cell, const char *name, int maxSpan)
{
    const GumboAttribute *span = gumbo_get_attribute(&cell.attributes, name);
    const std::optional<int> number =
        span ? parseInteger(QString::fromUtf8(span->value)) : std::nullopt;
    return number ? std::clamp(*number, 1, maxSpan) : 1;
}

// The attribute's value as written on `tag`; none when it is not allowed there or its value is not
// one the view should see.
std::optional<QString> attributeValue(GumboTag tag, QStringView name, QStringView value,
                                      const QUrl &site)
{
    const bool cell = tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH;
    const bool row = tag == GUMBO_TAG_TR;
    const bool table = tag == GUMBO_TAG_TABLE;
    if (name == u"align") {
        if (table)
            return keyword(value, {u"left", u"center", u"right"});
        if (cell || row || tag == GUMBO_TAG_P || tag == GUMBO_TAG_DIV || isHeading(tag))
            return keyword(value, {u"left", u"center", u"right", u"justify"});
    } else if (name == u"valign" && (cell || row)) {
        return keyword(value, {u"top", u"middle", u"bottom", u"baseline"});
    } else if (name == u"bgcolor" && (cell || row || table)) {
        return colourValue(value);
    } else if (name == u"width" && (cell || table)) {
        return widthValue(value);
    } else if (name == u"colspan" && cell) {
        return clampedInteger(value, 1, maxColumnSpan);
    } else if (name == u"rowspan" && cell) {
        return clampedInteger(value, 1, maxRowSpan);
    } else if (name == u"border" && table) {
        return clampedInteger(value, 0, 8);
    } else if ((name == u"cellpadding" || name == u"cellspacing") && table) {
        return clampedInteger(value, 0, 32);
    } else if (tag == GUMBO_TAG_FONT && name == u"color") {
        return colourValue(value);
    } else if (tag == GUMBO_TAG_FONT && name == u"size") {
        return fontSizeValue(value);
    } else if (tag == GUMBO_TAG_A && name == u"href") {
        return hrefValue(value, site);
    } else if (tag == GUMBO_TAG_A && name == u"name") {
        return anchorNameValue(value);
    }
    return std::nullopt;
}

// ---- Elements --------------------------------------------------------------------------------

enum class Handling
{
    Drop,   // with everything inside
    Unwrap, // its content stays
    Write,
    AltText,
};

bool isDropped(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_HEAD:
    case GUMBO_TAG_TITLE:
    case GUMBO_TAG_BASE:
    case GUMBO_TAG_LINK:
    case GUMBO_TAG_META:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_PARAM:
    case GUMBO_TAG_VIDEO:
    case GUMBO_TAG_AUDIO:
    case GUMBO_TAG_SOURCE:
    case GUMBO_TAG_TRACK:
    case GUMBO_TAG_CANVAS:
    case GUMBO_TAG_MAP:
    case GUMBO_TAG_AREA:
    case GUMBO_TAG_MATH:
    case GUMBO_TAG_SVG:
    case GUMBO_TAG_CAPTION:
    case GUMBO_TAG_COLGROUP:
    case GUMBO_TAG_COL:
    case GUMBO_TAG_FORM:
    case GUMBO_TAG_INPUT:
    case GUMBO_TAG_BUTTON:
    case GUMBO_TAG_SELECT:
    case GUMBO_TAG_DATALIST:
    case GUMBO_TAG_OPTGROUP:
    case GUMBO_TAG_OPTION:
    case GUMBO_TAG_TEXTAREA:
    case GUMBO_TAG_KEYGEN:
    case GUMBO_TAG_OUTPUT:
    case GUMBO_TAG_PROGRESS:
    case GUMBO_TAG_METER:
    case GUMBO_TAG_MENUITEM:
    case GUMBO_TAG_APPLET:
    case GUMBO_TAG_BGSOUND:
    case GUMBO_TAG_FRAME:
    case GUMBO_TAG_FRAMESET:
    case GUMBO_TAG_NOFRAMES:
    case GUMBO_TAG_ISINDEX:
    case GUMBO_TAG_XMP:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_PLAINTEXT:
    case GUMBO_TAG_BASEFONT:
    case GUMBO_TAG_MARQUEE:
        return true;
    default:
        return false;
    }
}

// Block elements the view has no use for as such: written as a <div>, which closes an open
// paragraph just as they do.
bool becomesDiv(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_ADDRESS:
    case GUMBO_TAG_ARTICLE:
    case GUMBO_TAG_ASIDE:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_DETAILS:
    case GUMBO_TAG_DL:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_DD:
    case GUMBO_TAG_FIELDSET:
    case GUMBO_TAG_FIGCAPTION:
    case GUMBO_TAG_FIGURE:
    case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_HEADER:
    case GUMBO_TAG_HGROUP:
    case GUMBO_TAG_MAIN:
    case GUMBO_TAG_NAV:
    case GUMBO_TAG_SECTION:
    case GUMBO_TAG_SUMMARY:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_LISTING:
        return true;
    default:
        return false;
    }
}

bool isKeptAsItIs(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_TABLE:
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
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_A:
        return true;
    default:
        return false;
    }
}

bool isVoid(GumboTag tag)
{
    return tag == GUMBO_TAG_BR || tag == GUMBO_TAG_HR;
}

bool isInline(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_B:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_I:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_U:
    case GUMBO_TAG_A:
        return true;
    default:
        return false;
    }
}

const GumboVector &childrenOf(const GumboNode &node)
{
    return node.v.element.children;
}

const GumboNode &child(const GumboVector &children, unsigned index)
{
    return *static_cast<const GumboNode *>(children.data[index]);
}

// The note a cut page ends with, when this page is one: the last thing at the top, a paragraph of
// the note alone. It is written whatever the limits, so that writing a cut page again leaves it
// as it is.
const GumboNode *trailingNote(const GumboNode &root)
{
    const GumboVector &top = childrenOf(root);
    if (top.length == 0)
        return nullptr;
    const GumboNode &last = child(top, top.length - 1);
    if (last.type != GUMBO_NODE_ELEMENT || last.v.element.tag != GUMBO_TAG_P ||
        last.v.element.tag_namespace != GUMBO_NAMESPACE_HTML || childrenOf(last).length != 1)
        return nullptr;
    const GumboNode &text = child(childrenOf(last), 0);
    if (text.type != GUMBO_NODE_TEXT || std::strcmp(text.v.text.text, noteUtf8()) != 0)
        return nullptr;
    return &last;
}

class PageWriter
{
public:
    PageWriter(const QUrl &site, const SafePageLimits &limits) : m_site(site), m_limits(limits) {}

    QString write(const GumboNode &root, bool truncated)
    {
        const GumboNode *const note = trailingNote(root);
        // The walk keeps its own stack: a page can nest elements as deep as it has tags.
        std::vector<Frame> frames{{&root, 0, false}};
        while (!frames.empty() && !m_cut) {
            Frame &frame = frames.back();
            const GumboVector &children = childrenOf(*frame.node);
            if (frame.next >= children.length) {
                if (frame.written)
                    closeElement();
                frames.pop_back();
                continue;
            }
            const GumboNode &node = child(children, frame.next++);
            if (&node == note) {
                writeNote();
                continue;
            }
            if (std::optional<Frame> inner = visit(node))
                frames.push_back(*inner);
        }
        // A table whose spans were narrowed is cut as well as one that ends early.
        if ((m_cut || m_narrowed || truncated) && !m_noteWritten) {
            while (!m_open.empty())
                closeElement();
            writeNote();
        }
        return std::move(m_out);
    }

private:
    struct Frame
    {
        const GumboNode *node;
        unsigned next;
        bool written; // whether the element was written, and so is closed when its content ends
    };

    // Writes what stands for the node; a frame when its content is to be walked next.
    std::optional<Frame> visit(const GumboNode &node)
    {
        switch (node.type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
            // Within a table only cells hold text; the parser moves all else out of it.
            if (!inTableStructure())
                writeText(QString::fromUtf8(node.v.text.text));
            return std::nullopt;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            break;
        default:
            return std::nullopt;
        }
        const GumboElement &element = node.v.element;
        GumboTag tag = element.tag;
        Handling handling = handlingOf(element, tag);
        if (handling == Handling::AltText) {
            if (const GumboAttribute *alt = gumbo_get_attribute(&element.attributes, "alt"))
                writeText(QString::fromUtf8(alt->value));
            return std::nullopt;
        }
        if (handling == Handling::Write) {
            const QString attributes = attributesOf(tag, element);
            // A link that leads nowhere allowed is only its text.
            if (tag == GUMBO_TAG_A && attributes.isEmpty())
                handling = Handling::Unwrap;
            else if (!openElement(tag, element, attributes) || isVoid(tag))
                return std::nullopt;
        }
        if (handling == Handling::Drop)
            return std::nullopt;
        return Frame{&node, 0, handling == Handling::Write};
    }

    // How the element is written, and as which element.
    Handling handlingOf(const GumboElement &element, GumboTag &tag) const
    {
        if (element.tag_namespace != GUMBO_NAMESPACE_HTML)
            return Handling::Drop;
        const GumboTag parent = m_open.empty() ? GUMBO_TAG_UNKNOWN : m_open.back();
        if (parent == GUMBO_TAG_TABLE) {
            if (tag == GUMBO_TAG_TR)
                return Handling::Write;
            const bool section =
                tag == GUMBO_TAG_TBODY || tag == GUMBO_TAG_THEAD || tag == GUMBO_TAG_TFOOT;
            return section ? Handling::Unwrap : Handling::Drop;
        }
        if (parent == GUMBO_TAG_TR)
            return tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH ? Handling::Write : Handling::Drop;
        if (isDropped(tag))
            return Handling::Drop;
        if (tag == GUMBO_TAG_IMG || tag == GUMBO_TAG_IMAGE)
            return Handling::AltText;
        // The parser ends an open link when another starts, unless a cell lies between.
        if (tag == GUMBO_TAG_A && linkInScope())
            return Handling::Unwrap;
        if (isKeptAsItIs(tag))
            return Handling::Write;
        // Written so that the parser reads back what was written: it closes a heading that a
        // heading opens right inside it, and a list item that one opens inside it without a list
        // between.
        if (isHeading(tag)) {
            if (isHeading(parent))
                tag = GUMBO_TAG_DIV;
            return Handling::Write;
        }
        if (tag == GUMBO_TAG_LI) {
            if (listItemInScope())
                tag = GUMBO_TAG_DIV;
            return Handling::Write;
        }
        if (becomesDiv(tag)) {
            tag = GUMBO_TAG_DIV;
            return Handling::Write;
        }
        if (tag == GUMBO_TAG_DIR || tag == GUMBO_TAG_MENU) {
            tag = GUMBO_TAG_UL;
            return Handling::Write;
        }
        // Rows and cells outside a table, table sections, and elements unknown.
        return Handling::Unwrap;
    }

    bool inTableStructure() const
    {
        return !m_open.empty() &&
               (m_open.back() == GUMBO_TAG_TABLE || m_open.back() == GUMBO_TAG_TR);
    }

    // Whether an <li> written now would close one already open, as the parser closes a list item
    // when the next starts, looking through all but a few elements.
    bool listItemInScope() const
    {
        for (auto open = m_open.rbegin(); open != m_open.rend(); ++open) {
            switch (*open) {
            case GUMBO_TAG_LI:
                return true;
            case GUMBO_TAG_CENTER:
            case GUMBO_TAG_OL:
            case GUMBO_TAG_UL:
            case GUMBO_TAG_TABLE:
            case GUMBO_TAG_TR:
            case GUMBO_TAG_TD:
            case GUMBO_TAG_TH:
                return false;
            default:
                if (isHeading(*open))
                    return false;
                break;
            }
        }
        return false;
    }

    bool linkInScope() const
    {
        for (auto open = m_open.rbegin(); open != m_open.rend(); ++open) {
            if (*open == GUMBO_TAG_A)
                return true;
            if (*open == GUMBO_TAG_TD || *open == GUMBO_TAG_TH)
                return false;
        }
        return false;
    }

    QString attributesOf(GumboTag tag, const GumboElement &element,
                         int widestColumnSpan = maxColumnSpan) const
    {
        QString written;
        bool named = false;
        const GumboAttribute *id = nullptr;
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
            const QString name = QString::fromUtf8(attribute->name);
            if (tag == GUMBO_TAG_A && name == u"id") {
                id = attribute;
                continue;
            }
            std::optional<QString> value =
                attributeValue(tag, name, QString::fromUtf8(attribute->value), m_site);
            if (!value)
                continue;
            if (name == u"colspan" && value->toInt() > widestColumnSpan)
                value = QString::number(widestColumnSpan);
            named = named || name == u"name";
            appendAttribute(written, name, *value);
        }
        // An anchor may be named by its id; the view knows names only.
        if (id && !named)
            if (const std::optional<QString> name = anchorNameValue(QString::fromUtf8(id->value)))
                appendAttribute(written, u"name"_s, *name);
        return written;
    }

    static void appendAttribute(QString &written, const QString &name, const QString &value)
    {
        written += u' ' + name + u"=\""_s;
        forEachCodePoint(value, [&](QStringView, char32_t c) {
            appendEscaped(written, c, true);
            return true;
        });
        written += u'"';
    }

    // The cost of laying out what stands inside `tableDepth` tables.
    static qint64 weightAt(int tableDepth) { return qint64(1) << std::max(1, tableDepth); }

    bool openElement(GumboTag tag, const GumboElement &element, QString attributes)
    {
        const bool table = tag == GUMBO_TAG_TABLE;
        const bool row = tag == GUMBO_TAG_TR;
        const bool cell = tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH;
        const bool item = tag == GUMBO_TAG_LI;
        // What Qt lays out is the grid, every row as wide as the widest: a row takes a grid's width
        // in cells, and a cell as many as it widens the grid by. A span is narrowed to what is
        // left.
        bool gridFull = false;
        const int askedSpan = cell ? spanOf(element, "colspan", maxColumnSpan) : 1;
        int columnSpan = askedSpan;
        if (row) {
            const TableGrid &grid = m_grids.back();
            gridFull = m_gridCells + grid.cellsWithRow() - grid.cells() > m_limits.maxTableCells;
        } else if (cell) {
            TableGrid &grid = m_grids.back();
            columnSpan = std::min(
                askedSpan, grid.widestSpan(m_limits.maxTableCells - (m_gridCells - grid.cells())));
            gridFull = columnSpan < 1;
            if (!gridFull && columnSpan < askedSpan)
                attributes = attributesOf(tag, element, columnSpan);
        }
        const qint64 weight = (elementWeight + attributes.size()) * weightAt(m_tableDepth);
        if (qsizetype(m_open.size()) >= m_limits.maxDepth ||
            (table && m_tableDepth >= m_limits.maxTableDepth) ||
            m_elements >= m_limits.maxElements || gridFull ||
            (item && m_listItems >= m_limits.maxListItems) ||
            m_weight + weight > m_limits.maxLayoutWeight) {
            m_cut = true;
            return false;
        }
        ++m_elements;
        m_listItems += item;
        m_tableDepth += table;
        m_weight += weight;
        if (table) {
            m_grids.emplace_back();
        } else if (row || cell) {
            TableGrid &grid = m_grids.back();
            m_gridCells -= grid.cells();
            if (row) {
                grid.beginRow();
            } else {
                m_narrowed = m_narrowed || columnSpan < askedSpan;
                grid.addCell(columnSpan, spanOf(element, "rowspan", maxRowSpan));
            }
            m_gridCells += grid.cells();
        }
        if (!isInline(tag))
            m_run = 0;
        m_out += u'<' + QLatin1StringView(gumbo_normalized_tagname(tag)) + attributes + u'>';
        if (!isVoid(tag))
            m_open.push_back(tag);
        return true;
    }

    void closeElement()
    {
        const GumboTag tag = m_open.back();
        m_open.pop_back();
        if (tag == GUMBO_TAG_TABLE) {
            --m_tableDepth;
            m_grids.pop_back();
        }
        if (!isInline(tag))
            m_run = 0;
        m_out += u"</"_s + QLatin1StringView(gumbo_normalized_tagname(tag)) + u'>';
    }

    void writeText(const QString &text)
    {
        const qint64 weight = weightAt(m_tableDepth);
        forEachCodePoint(text, [&](QStringView, char32_t c) {
            if (isLeftOut(c))
                return true;
            const bool breaks = breaksRun(c);
            // Line breaking takes time quadratic in a run it cannot break: give it a place.
            const bool opening = !breaks && m_run >= m_limits.maxUnbrokenRun;
            const QChar::Script script = QChar::script(c);
            const bool newScript = script > QChar::Script_Common && script != m_script;
            const qint64 cost = weight * ((opening ? 2 : 1) + (newScript ? scriptChangeWeight : 0));
            if (m_weight + cost > m_limits.maxLayoutWeight) {
                m_cut = true;
                return false;
            }
            m_weight += cost;
            if (newScript)
                m_script = script;
            if (opening) {
                m_out += QChar(zeroWidthSpace);
                m_run = 0;
            }
            m_run = breaks ? 0 : m_run + 1;
            appendEscaped(m_out, c, false);
            return true;
        });
    }

    void writeNote()
    {
        m_out += u"<p>"_s + pageCutNote() + u"</p>"_s;
        m_noteWritten = true;
    }

    const QUrl &m_site;
    const SafePageLimits &m_limits;
    QString m_out;
    std::vector<GumboTag> m_open; // the elements written and not yet closed
    int m_tableDepth = 0;
    int m_elements = 0;
    std::vector<TableGrid> m_grids; // of the tables written and not yet closed
    qint64 m_gridCells = 0;         // of the grids of all tables written
    int m_listItems = 0;
    qint64 m_weight = 0;
    int m_run = 0; // characters since the last place a line may break
    QChar::Script m_script = QChar::Script_Common; // of the last letter written
    bool m_cut = false;
    bool m_narrowed = false; // a cell's span, so that its table keeps within the grid's limit
    bool m_noteWritten = false;
};

} // namespace

QString pageCutNote()
{
    return u"（页面其余部分过大，未能显示）"_s;
}

namespace {

// Bounds the parser may not go past, and that a page written under `limits` keeps within, so that
// it reads back whole: a start tag for each element, and at most 3 bytes for every unit of weight
// its characters have (each weighs 2 at least; "&amp;" is 5 bytes), 128 for each element besides.
ParseBounds boundsFor(const SafePageLimits &limits)
{
    ParseBounds bounds;
    bounds.maxStartTags = std::max<qsizetype>(bounds.maxStartTags, limits.maxElements + 2);
    bounds.maxBytes = 3 * limits.maxLayoutWeight + 128 * qsizetype(limits.maxElements) + 1024;
    return bounds;
}

} // namespace

QString safePageHtml(QStringView html, const QUrl &site, const SafePageLimits &limits)
{
    const ParseBounds bounds = boundsFor(limits);
    // A character takes a byte of UTF-8 at least: what lies past maxBytes characters is cut anyway.
    // gumbo reads UTF-8 and points into it while its tree lives.
    const QByteArray utf8 = html.first(std::min(html.size(), bounds.maxBytes + 1)).toUtf8();
    const BoundedParse parse(utf8, bounds);
    if (!parse.root())
        return u"<p>"_s + pageCutNote() + u"</p>"_s;
    return PageWriter(site, limits).write(*parse.root(), parse.truncated());
}

QString safeAnalysisPage(const Text &page, const QUrl &site, const SafePageLimits &limits)
{
    // A GB18030 character of n bytes takes n / 2 bytes of UTF-8 at least, so what lies past twice
    // the parser's bytes is cut anyway; the character cut in half there lies beyond its cut too.
    const qsizetype kept = 2 * boundsFor(limits).maxBytes + 4;
    if (page.size() <= kept)
        return safePageHtml(toQString(page), site, limits);
    return safePageHtml(toQString(page.toBytes().first(kept)), site, limits);
}
