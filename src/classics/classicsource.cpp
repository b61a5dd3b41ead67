#include "classicsource.h"

#include "classicindex.h"
#include "classicstables.h"

using namespace Qt::StringLiterals;

ClassicSource sourceOf(const ClassicName &name)
{
    using namespace ClassicsTables;
    const ClassicIndex &index = classicIndex();
    if (name.clause >= index.clauses.size())
        return {};
    const Line &line = lines[index.clauses[name.clause].line];
    const Poem &poem = poems[line.poem];
    ClassicSource source;
    source.book = static_cast<ClassicBook>(poem.book);
    source.bookName = bookName(source.book);
    source.title = tableString(poolText(poem.title));
    source.author = tableString(poolText(poem.author));
    source.place = tableString(poolText(poem.place));
    source.line = tableString(poolText({line.start, line.length}));
    for (int i = 0; i < std::min(name.length, maxClassicNameLength); ++i) {
        if (name.positions[i] < line.length)
            source.marks.append(name.positions[i]);
    }
    return source;
}
