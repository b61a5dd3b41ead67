#pragma once

#include "namecharacters.h"

#include <QList>
#include <QString>

// A word from data/homophones.txt that a name sounds like, one a child could be teased with.
struct HomophoneWarning
{
    QString word;     // 阳痿
    QString reading;  // its toneless pinyin, as the list has it: "yang wei"
    QString category; // 辱骂, 疾病, 身体, 排泄, 粗俗, 不祥 or 谐音梗

    friend bool operator==(const HomophoneWarning &, const HomophoneWarning &) = default;
};

// The words that some run of two or three consecutive characters of the name sounds like,
// tones ignored, under any of the readings the characters show; the surname counts, so 史珍香
// sounds like 屎真香 across it. A run written with the word's own characters is not a warning
// about that word. Each word once, in the order the runs first meet them.
[[nodiscard]] QList<HomophoneWarning> findHomophones(const NameCharacters &characters);
