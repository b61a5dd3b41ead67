#include "hancharacters.h"

#include "namecharacters.h"

bool isHanCharacter(char32_t character)
{
    // U+3007 〇 and the ideographic iteration mark are Han by script but no character of a name.
    return QChar::script(character) == QChar::Script_Han &&
           QChar::category(character) == QChar::Letter_Other;
}

QList<char32_t> codePointsOf(QStringView text)
{
    QList<char32_t> result;
    result.reserve(text.size());
    forEachCodePoint(text, [&result](QStringView, char32_t codePoint) {
        result.append(codePoint);
        return true;
    });
    return result;
}

QString characterText(char32_t character)
{
    return QString::fromUcs4(&character, 1);
}
