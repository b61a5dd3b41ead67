#pragma once

#include "classicbook.h"

#include <QList>
#include <QString>

// What a parent asks of the names the workbench draws.

enum class GenderChoice
{
    Boy,    // 男: the male pool, or characters of the classics that suit a boy or either
    Girl,   // 女: the female pool, or characters of the classics that suit a girl or either
    Either, // 不限: both
};

struct NameConditions
{
    QString surname;
    GenderChoice gender = GenderChoice::Boy;
    // Where the given names come from: the name pools when no book is chosen, else the names the
    // chosen classics give.
    ClassicBooks books;
    int givenLength = 2; // characters of the given name, 1 to 3
    // 字辈: the character every name shares (empty for none) and its place in the given name,
    // counted from 0.
    QString generation;
    int generationPlace = 0;
    QString excluded; // characters never to use; anything between them that is not Han is a gap
    bool avoidHomophones = false;     // 避开谐音
    bool avoidNearHomophones = false; // 避开近音
    bool avoidBadGrids = false;       // 避开五格凶数: 人格, 地格 or 总格 凶
    bool avoidSameTones = false;      // 避开三字同调: three characters in a row on one tone
    bool avoidRepeats = false;        // 避开叠字: a character twice in the given name
    bool onlyStandard = false; // 只用规范汉字: the given name from the 通用规范汉字表
    // 名字笔画不超过: at most this many strokes in the given name, all its characters together, as
    // written today (standardStrokes(), not the Kangxi counts); 0 for no limit.
    int maxGivenStrokes = 0;
    // 也列出未经审阅的组合: besides the reviewed names, those the rules give that nobody has read,
    // each marked as such wherever it shows.
    bool includeUnreviewed = false;

    friend bool operator==(const NameConditions &, const NameConditions &) = default;
};

// The fields a problem can be told next to.
enum class ConditionField
{
    Source,
    Surname,
    Generation,
    Excluded,
    Whole, // the conditions together
};

struct ConditionProblem
{
    ConditionField field = ConditionField::Whole;
    QString message; // one plain Chinese sentence

    friend bool operator==(const ConditionProblem &, const ConditionProblem &) = default;
};

// What is wrong with the conditions as typed, each problem once, in the order of the fields;
// empty when names can be drawn with them. Whether any name meets them is for the draw to tell.
[[nodiscard]] QList<ConditionProblem> conditionProblems(const NameConditions &conditions);

// The surname's characters, white space left out.
[[nodiscard]] QList<char32_t> surnameCharacters(const NameConditions &conditions);
// The same as the full name writes it.
[[nodiscard]] QString surnameText(const NameConditions &conditions);
// The characters to leave out, each once, in the order typed.
[[nodiscard]] QList<char32_t> excludedCharacters(const NameConditions &conditions);
// The 字辈 character, or 0 for none.
[[nodiscard]] char32_t generationCharacter(const NameConditions &conditions);
