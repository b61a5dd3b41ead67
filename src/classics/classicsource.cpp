/*
 * Turns a name's line index back into text: the poem's book, title, author and place, and the line
 * itself, each shared from the tables rather than copied.
 */
#include "classicsource.h"

#include "classicclauses.h"
#include "classicstables.h"

using namespace Qt::StringLiterals;

ClassicSource sourceOf(const ClassicName &name)
{
    using namespace ClassicsTables;
    if (name.line >= lines.size())
        return {};
    const Line &line = lines[name.line];
    const Poem &poem = poems[line.poem];
    ClassicSource source;
    source.book = static_cast<ClassicBook>(poem.book);
    source.bookName = bookName(source.book);
    source.title = tableString(poolText(poem.title));
    source.author = tableString(poolText(poem.author));
    source.place = tableString(poolText(poem.place));
    source.line = tableString(poolText({line.start, line.length}));
    for (int i = 0; i < std::min(name.length, maxClassicNameLength); ++i) {
        // Only places inside the line become marks, so no mark points past its text.
        if (name.positions[i] < line.length)
            source.marks.append(name.positions[i]);
    }
    return source;
}
