#include "sourcetext.h"

using namespace Qt::StringLiterals;

namespace {

QString markedSourceLine(const ShortlistSource &source)
{
    QString marked;
    qsizetype position = 0;
    const QList<uint> characters = source.line.toUcs4();
    for (const uint character : characters) {
        const bool mark = source.marks.contains(position++);
        if (mark)
            marked += QChar(shortlistMarkOpen);
        marked += QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1);
        if (mark)
            marked += QChar(shortlistMarkClose);
    }
    return marked;
}

} // namespace

QString sourcePlaceAndLine(const ShortlistSource &source)
{
    return source.place + u"：“"_s + markedSourceLine(source) + u"”"_s;
}
