#include "hancharacters.h"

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
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text[at];
        if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            result.append(QChar::surrogateToUcs4(unit, text[at + 1]));
            ++at;
        } else {
            result.append(unit.unicode());
        }
    }
    return result;
}

QString characterText(char32_t character)
{
    return QString::fromUcs4(&character, 1);
}
