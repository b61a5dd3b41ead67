#pragma once

#include <QStringView>

#include <cstdint>
#include <span>

// What the library knows of one character, from tables compiled in at build time (Unihan and
// the files in data/): nothing is read from disk and nothing is built at start-up. Views and
// spans returned here point into those tables and stay valid for the whole run.

// A toned pinyin syllable ("lǜ"), numbered; 0 is none.
using SyllableId = std::uint16_t;
// The same syllable without its tone, ü written v ("lv"); numbered apart, 0 is none.
using TonelessId = std::uint16_t;

[[nodiscard]] QStringView syllableText(SyllableId syllable);
// The tone of a syllable: 1 to 4, and 0 for the neutral tone or no syllable.
[[nodiscard]] int toneOf(SyllableId syllable);
[[nodiscard]] TonelessId tonelessOf(SyllableId syllable);
[[nodiscard]] QStringView tonelessText(TonelessId syllable);

// Every reading of the character that Unihan has, from the first of kTGHZ2013, kXHC1983,
// kHanyuPinyin, kMandarin that lists the character (kMandarin alone would read 子 as the
// neutral "zi"), in that source's order except that the customary reading kMandarin names comes
// first when the source has it (the dictionaries list 叶 xié before yè). Empty when the character
// has no reading (Latin letters, punctuation, rare characters).
[[nodiscard]] std::span<const SyllableId> allReadings(char32_t character);
// The readings a name shows for the character outside a surname: the first of allReadings(), or
// for the name characters of data/namereadings.txt every reading used in given names, most usual
// first (乐 lè/yuè; 朝 zhāo alone, where allReadings() puts the cháo of 朝代 first).
[[nodiscard]] std::span<const SyllableId> shownReadings(char32_t character);

// The character's Kangxi stroke count, the count 五格 is reckoned with; 0 when unknown. Known
// for the characters of 通用规范汉字表, every traditional form Unihan gives them (so for 陳
// and 靜 as well as 陈 and 静) and the forms data/kangxiforms.txt names (淨, 勳), and for nothing
// else.
//
// The count is taken from the character's traditional form:
// - The form is the character itself unless Unihan gives a kTraditionalVariant. Where it gives
//   several, Unihan lists them in code point order, the character itself among them when it is
//   also written in traditional text: 静 "静 靜", 秋 "秋 鞦". Of the listed forms, those in the
//   traditional character set (kBigFive) are kept if any is, then the most frequent in
//   traditional text (kFrequency); on a tie the character itself if it is kept, else the first
//   kept. So 静 counts as 靜 and 陈 as 陳, while 秋, 志, 松 and 才 count as themselves rather
//   than as 鞦, 誌, 鬆 and 纔. Where that picks a form that means something else than a name
//   means by the character, data/kangxiforms.txt names the form: 征 counts as itself (8, not
//   徵 15), 郁 as itself (13, not 鬱 29), 钟 as 鍾 (17, not the bell 鐘 20), and 净 and 勋 as
//   the Kangxi dictionary's 淨 (12) and 勳 (16). A surname may be written otherwise: see
//   singleSurname().
// - The form's Kangxi radical and residual strokes come from kRSKangXi (its first value); the
//   count is the strokes the Kangxi dictionary gives the radical by its number (廴 3, 瓦 5,
//   禸 5, 鬼 10, 鼎 13, 龜 16, which today's counts of those characters do not give) plus the
//   residual. So 氵 counts as 水 (4), 扌 as 手 (4), 忄 as 心 (4), 艹 as 艸 (6), 王 beside a
//   character as 玉 (5), 月 as 肉 (6) where it is the flesh radical 130 (not the moon radical
//   74), 阝 as 阜 (8) on the left (radical 170) and as 邑 (7) on the right (radical 163), 礻 as
//   示 (5), 衤 as 衣 (6), 犭 as 犬 (4) and 辶 as 辵 (7); 魏 is 18, 建 9.
// - The radical's own character counts as the radical (鬼 10, 鼎 13, 龟 as 龜 16); another
//   form whose residual is 0 or less is written shorter than the radical and counts its own
//   kTotalStrokes (王 is 4, not 玉's 5).
// - Where the dictionary files a character a stroke short of what is written, naming books
//   count what is written: data/strokecorrections.txt gives those counts (政 9, 斌 12, 兴 as
//   興 16, 露 21, 卿 12).
// - The numerals 一 to 十 count as their value (五 is 5, 九 is 9, 十 is 10).
// Examples: 陈 (陳) 16, 郑 (鄭) 19, 海 11, 琳 13, 芳 10, 王 4.
[[nodiscard]] int kangxiStrokes(char32_t character);

// The character's strokes as it is written today in the mainland, the count a child learns to
// write it with: 陈 7, 远 7, 齐 6, 馨 20 (against the Kangxi 16, 17, 14 and 20). From Unihan's
// kTotalStrokes, for every character Unihan counts; 0 for any other. The count is of the
// character as typed, not of its standard form: 陳 is 10 (阝 two strokes, 東 eight).
// Where kTotalStrokes gives two counts, the first, which UAX #38 gives for the mainland's
// (zh-Hans) form, is taken and the second, Taiwan's, left: 范 is 8, not 9 (艹 three strokes, not
// four), 骨 9, not 10.
[[nodiscard]] int standardStrokes(char32_t character);

// The character's level in 通用规范汉字表 (2013), from Unihan's kTGH: 1 (the 3,500 commonest),
// 2 (the next 3,000) or 3 (the 1,605 of names, places and learning); 0 outside the table.
// Household registration, banks and school records reliably take only the table's characters.
[[nodiscard]] int standardLevel(char32_t character);
// For a character outside the table that is a traditional or variant form of one inside it,
// that character (陳 → 陈, 頔 → 𬱖, 龑 → 䶮); 0 for any other.
[[nodiscard]] char32_t standardFormOf(char32_t character);

// A short meaning of a character a given name may hold (a pool character, or one of the classics'
// reviewed list), for a parent choosing a name; empty for any other.
[[nodiscard]] QStringView gloss(char32_t character);
