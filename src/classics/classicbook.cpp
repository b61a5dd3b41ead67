/*
 * Gives each classic book its Chinese title, or an empty string for a value outside the enum.
 */
#include "classicbook.h"

using namespace Qt::StringLiterals;

QString bookName(ClassicBook book)
{
    switch (book) {
    case ClassicBook::Shijing:
        return u"诗经"_s;
    case ClassicBook::Chuci:
        return u"楚辞"_s;
    case ClassicBook::Tangshi:
        return u"唐诗三百首"_s;
    case ClassicBook::Songci:
        return u"宋词三百首"_s;
    }
    return {};
}
