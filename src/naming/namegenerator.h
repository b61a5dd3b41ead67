#pragma once

#include "text.h"
#include "textlist.h"

#include <random>

using NameRandomEngine = std::mt19937;

// Draws `countText` full names: `surname` followed by a given name of `lengthText` ("1", "2" or
// "3") characters drawn with replacement from the pool of `genderText` ("女" or "男"). The random
// source is reseeded from the clock at every call.
[[nodiscard]] TextList generateNames(const Text &surname, const Text &countText,
                                     const Text &lengthText, const Text &genderText);

// The same with a caller's engine, so that a run can be repeated.
[[nodiscard]] TextList generateNames(const Text &surname, const Text &countText,
                                     const Text &lengthText, const Text &genderText,
                                     NameRandomEngine &engine);

// About how many bytes the names of a run with these inputs take, in the list and once more
// joined into the names text, so that a caller can refuse a run too large to hold before it
// starts. Counts the given-name characters at their GBK size of two bytes.
[[nodiscard]] qint64 namesBytesNeeded(const Text &surname, const Text &countText,
                                      const Text &lengthText);
