#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <memory>

struct GumboInternalNode;

// What the HTML parser may spend on one page. gumbo takes time quadratic in the nesting of
// unclosed elements and in the attributes of one tag, and a few misnested formatting tags can make
// it clone elements without end; these bounds keep it linear and its memory near the page's size.
struct ParseBounds
{
    // Start tags ('<' and a letter, wherever they stand) read at most; the page is cut before the
    // next one. gumbo's nesting checks cost about 0.2 s at 8,000 nested <div>s.
    qsizetype maxStartTags = 8'000;
    // Bytes read at most, the page cut at a character's start: gumbo reads text at about 20 MB/s.
    qsizetype maxBytes = qsizetype(2) * 1024 * 1024;
    // Nodes the parser may create, clones included.
    qsizetype maxNodes = 64'000;
    // Allocations between two new nodes: a tag with thousands of attributes (each checked against
    // all before it) shows here first.
    qsizetype maxAllocationsPerNode = 10'000;
    // Memory the parser may hold, besides four times the page's size.
    qsizetype maxExtraBytes = qsizetype(64) * 1024 * 1024;
};

// An HTML fragment parsed by gumbo as the content of a <body>, within bounds.
class BoundedParse
{
    Q_DISABLE_COPY_MOVE(BoundedParse)

public:
    BoundedParse(QByteArrayView utf8, const ParseBounds &bounds = {});
    ~BoundedParse();

    // The <html> element holding the fragment; null when the parser went past a bound and gave up.
    [[nodiscard]] const GumboInternalNode *root() const;
    // Whether the page was cut short before parsing, for its start tags or its length.
    [[nodiscard]] bool truncated() const { return m_truncated; }

    struct State; // the parser's memory and bounds, known to the implementation only

private:
    std::unique_ptr<State> m_state;
    bool m_truncated = false;
};
