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
