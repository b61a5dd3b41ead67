#include "boundedparse.h"

#include "asciiclasses.h"

#include <gumbo.h>

#include <csetjmp>
#include <cstddef>
#include <cstdlib>

namespace {

// Every block the parser allocates, so that all of it can be freed when it is abandoned midway.
struct alignas(std::max_align_t) BlockHeader
{
    BlockHeader *previous;
    BlockHeader *next;
    std::size_t size;
};

} // namespace

struct BoundedParse::State
{
    // gumbo cannot be stopped from outside, and it does not check what its allocator returns:
    // going past a bound jumps straight back to parse(), and the blocks are freed from this list.
    std::jmp_buf bail;
    BlockHeader *blocks = nullptr;
    std::size_t liveBytes = 0;
    std::size_t maxBytes = 0;
    qsizetype nodes = 0;
    qsizetype maxNodes = 0;
    qsizetype allocationsSinceNode = 0;
    qsizetype maxAllocationsPerNode = 0;
    GumboOptions options = kGumboDefaultOptions;
    GumboOutput *output = nullptr;

    void freeAll()
    {
        while (BlockHeader *const block = blocks) {
            blocks = block->next;
            std::free(block);
        }
        liveBytes = 0;
    }
};

namespace {

using State = BoundedParse::State;

void *allocate(void *userdata, std::size_t size)
{
    auto *const state = static_cast<State *>(userdata);
    // Nothing here may need destroying: longjmp leaves this frame and gumbo's behind.
    if (size == sizeof(GumboNode)) {
        state->allocationsSinceNode = 0;
        if (++state->nodes > state->maxNodes)
            std::longjmp(state->bail, 1);
    } else if (++state->allocationsSinceNode > state->maxAllocationsPerNode) {
        std::longjmp(state->bail, 1);
    }
    if (size > state->maxBytes - state->liveBytes)
        std::longjmp(state->bail, 1);
    auto *const block = static_cast<BlockHeader *>(std::malloc(sizeof(BlockHeader) + size));
    if (!block)
        std::longjmp(state->bail, 1);
    block->previous = nullptr;
    block->next = state->blocks;
    block->size = size;
    if (state->blocks)
        state->blocks->previous = block;
    state->blocks = block;
    state->liveBytes += size;
    return block + 1;
}

void deallocate(void *userdata, void *pointer)
{
    if (!pointer)
        return;
    auto *const state = static_cast<State *>(userdata);
    BlockHeader *const block = static_cast<BlockHeader *>(pointer) - 1;
    if (block->previous)
        block->previous->next = block->next;
    else
        state->blocks = block->next;
    if (block->next)
        block->next->previous = block->previous;
    state->liveBytes -= block->size;
    std::free(block);
}

// Kept apart and free of objects, as setjmp asks of the function that calls it.
GumboOutput *parse(State &state, const char *data, std::size_t size)
{
    if (setjmp(state.bail) != 0)
        return nullptr;
    return gumbo_parse_with_options(&state.options, data, size);
}

// The length of the page's beginning that holds at most maxStartTags start tags and maxBytes
// bytes, ending before a character.
qsizetype lengthWithin(QByteArrayView utf8, qsizetype maxStartTags, qsizetype maxBytes)
{
    if (utf8.size() > maxBytes) {
        qsizetype end = maxBytes;
        // Not inside a character: back to a byte that starts one.
        while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;
        utf8 = utf8.first(end);
    }
    qsizetype startTags = 0;
    for (qsizetype i = 0; i + 1 < utf8.size(); ++i) {
        const char next = utf8[i + 1];
        if (utf8[i] == '<' && isAsciiLetter(next) && ++startTags > maxStartTags)
            return i;
    }
    return utf8.size();
}

} // namespace

BoundedParse::BoundedParse(QByteArrayView utf8, const ParseBounds &bounds)
    : m_state(std::make_unique<State>())
{
    const qsizetype length = lengthWithin(utf8, bounds.maxStartTags, bounds.maxBytes);
    m_truncated = length < utf8.size();
    State &state = *m_state;
    state.maxBytes = std::size_t(bounds.maxExtraBytes) + 4 * std::size_t(length);
    state.maxNodes = bounds.maxNodes;
    state.maxAllocationsPerNode = bounds.maxAllocationsPerNode;
    state.options.allocator = allocate;
    state.options.deallocator = deallocate;
    state.options.userdata = &state;
    // Errors are of no use here, and recording them would cost memory for every one.
    state.options.max_errors = 0;
    state.options.fragment_context = GUMBO_TAG_BODY;
    state.options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    state.output = parse(state, utf8.data(), std::size_t(length));
    if (!state.output)
        state.freeAll();
}

BoundedParse::~BoundedParse()
{
    if (m_state->output)
        gumbo_destroy_output(&m_state->options, m_state->output);
    m_state->freeAll();
}

const GumboNode *BoundedParse::root() const
{
    return m_state->output ? m_state->output->root : nullptr;
}
