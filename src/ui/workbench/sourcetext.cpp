/*
 * Joins a source's place, a full-width colon and its marked line in quotes.
 */
#include "sourcetext.h"

using namespace Qt::StringLiterals;

QString sourcePlaceAndLine(const ShortlistSource &source)
{
    return source.place + u"：“"_s + markedLine(source) + u"”"_s;
}
