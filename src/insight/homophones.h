#pragma once

#include "namecharacters.h"

#include <QList>
#include <QString>

// How closely a name sounds like a word.
enum class HomophoneTier
{
    Exact, // 谐音: the same syllables and tones (a neutral tone in the word matches any tone)
    Near,  // 近音: the same syllables, other tones
};

// A word from data/homophones.txt that a name sounds like, one a child could be teased with.
struct HomophoneWarning
{
    QString word;    // 阳痿
    QString reading; // its pinyin, as the list has it: "yáng wěi"
    QString category; // 辱骂, 疾病, 身体, 排泄, 粗俗, 不祥, 恶名, 常用词 or 谐音梗
    HomophoneTier tier = HomophoneTier::Exact;

    friend bool operator==(const HomophoneWarning &, const HomophoneWarning &) = default;
};

// The words that some run of two or three consecutive characters of the name sounds like, under
// any of the readings the characters show; the surname counts, so 史珍香 sounds like 屎真香
// across it. A run that matches the word's syllables with its tones is Exact, 杨伟 yáng wěi for
// 阳痿 yáng wěi, and so is one written with the word's own characters (王八一 holds 王八), unless
// data/ordinarynames.txt lists the word as an ordinary name too; a run that matches the
// syllables only is Near, 严世 yán shì for 眼屎 yǎn shǐ. A word the list keeps to one tier is
// warned only so: 无知 is never more than Near (吴芝 is a note), 痢疾 only Exact (陈莉姬, but
// not 李姬). Each word once, in the order the runs first meet them, Exact where any run makes it
// so.
[[nodiscard]] QList<HomophoneWarning> findHomophones(const NameCharacters &characters);

// Whether any of the warnings is Exact: what the list marks in red.
[[nodiscard]] bool hasExactHomophone(const QList<HomophoneWarning> &warnings);
