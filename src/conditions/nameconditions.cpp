/*
 * Checks the typed conditions and reads out of them the characters the draw uses.
 * conditionProblems() runs one check per field in field order, each giving at most one message.
 * surnameCharacters(), excludedCharacters() and generationCharacter() parse the same text
 * leniently: input a check would report is dropped rather than used, so they can be called
 * whatever conditionProblems() returns.
 */
#include "nameconditions.h"

#include "characterdata.h"
#include "hancharacters.h"

using namespace Qt::StringLiterals;

namespace {

QList<char32_t> withoutSpaces(QStringView text)
{
    // Code points rather than UTF-16 units, so a character outside the BMP counts as one; a
    // surname typed "欧 阳" becomes two characters.
    QList<char32_t> characters = codePointsOf(text);
    characters.removeIf([](char32_t c) { return QChar::isSpace(c); });
    return characters;
}

// Separators a parent may put between excluded characters: spaces and the punctuation of a list.
bool isListSeparator(char32_t c)
{
    return QChar::isSpace(c) || QChar::isPunct(c);
}

std::optional<QString> surnameProblem(const QList<char32_t> &surname)
{
    if (surname.isEmpty())
        return u"请填写姓氏。"_s;
    // The Han check comes before the length check, so a surname with a letter gets the Han message
    // even when it is also too long.
    if (!std::all_of(surname.begin(), surname.end(), isHanCharacter))
        return u"姓氏只能由汉字组成，不能含有字母、数字或符号。"_s;
    if (surname.size() > 2)
        return u"姓氏最多两个字（复姓），请检查是否把名字也填了进去。"_s;
    return std::nullopt;
}

std::optional<QString> generationProblem(const NameConditions &conditions)
{
    const QList<char32_t> generation = withoutSpaces(conditions.generation);
    if (generation.isEmpty())
        return std::nullopt;
    if (generation.size() != 1 || !isHanCharacter(generation.front()))
        return u"字辈请填一个汉字。"_s;
    // Checked against givenLength as typed: with a length of 2, only places 0 and 1 pass.
    if (conditions.generationPlace < 0 || conditions.generationPlace >= conditions.givenLength)
        return u"字辈的位置超出了名字的字数。"_s;
    if (excludedCharacters(conditions).contains(generation.front()))
        return u"字辈「%1」也在排除用字里，请去掉其中一处。"_s.arg(
            characterText(generation.front()));
    if (conditions.onlyStandard && standardLevel(generation.front()) == 0)
        return u"字辈「%1」不在《通用规范汉字表》里，与“只用规范汉字”相抵触。"_s.arg(
            characterText(generation.front()));
    // Every name holds the 字辈, so none could keep the limit: say why rather than find nothing.
    if (const int strokes = standardStrokes(generation.front());
        conditions.maxGivenStrokes > 0 && strokes > conditions.maxGivenStrokes)
        return u"字辈「%1」一个字就有 %2 画，超过了名字笔画的上限。"_s.arg(
            characterText(generation.front()), QString::number(strokes));
    return std::nullopt;
}

std::optional<QString> excludedProblem(const NameConditions &conditions)
{
    const QList<char32_t> typed = codePointsOf(conditions.excluded);
    const bool clean = std::all_of(typed.begin(), typed.end(), [](char32_t c) {
        return isHanCharacter(c) || isListSeparator(c);
    });
    if (!clean)
        return u"排除用字只能填汉字，字与字之间可以用空格或顿号隔开。"_s;
    return std::nullopt;
}

} // namespace

QList<char32_t> surnameCharacters(const NameConditions &conditions)
{
    return withoutSpaces(conditions.surname);
}

QString surnameText(const NameConditions &conditions)
{
    QString text;
    for (const char32_t c : surnameCharacters(conditions))
        text += characterText(c);
    return text;
}

QList<char32_t> excludedCharacters(const NameConditions &conditions)
{
    QList<char32_t> result;
    // Anything not Han, such as the separators excludedProblem() allows, is dropped silently, and
    // a repeat keeps its first place, so "明、亮 明" gives 明 then 亮.
    for (const char32_t c : codePointsOf(conditions.excluded))
        if (isHanCharacter(c) && !result.contains(c))
            result.append(c);
    return result;
}

char32_t generationCharacter(const NameConditions &conditions)
{
    const QList<char32_t> generation = withoutSpaces(conditions.generation);
    // Returns 0 for the same input generationProblem() rejects as not one Han character, so the
    // draw ignores such a 字辈 while the problem is shown.
    return generation.size() == 1 && isHanCharacter(generation.front()) ? generation.front() : 0;
}

QList<ConditionProblem> conditionProblems(const NameConditions &conditions)
{
    QList<ConditionProblem> problems;
    if (const auto problem = surnameProblem(surnameCharacters(conditions)))
        problems.append({ConditionField::Surname, *problem});
    if (const auto problem = generationProblem(conditions))
        problems.append({ConditionField::Generation, *problem});
    if (const auto problem = excludedProblem(conditions))
        problems.append({ConditionField::Excluded, *problem});
    // A bad length is reported as Whole after the field problems; generationProblem() may also
    // report the place as outside it.
    if (conditions.givenLength < 1 || conditions.givenLength > 3)
        problems.append({ConditionField::Whole, u"名字只能是一到三个字。"_s});
    return problems;
}
