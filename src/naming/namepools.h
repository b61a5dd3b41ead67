#pragma once

#include "text.h"

// The given-name characters, each pool one Text with its entries separated by "、". Entries keep
// their order and their duplicates: a character that stands twice is drawn twice as often.
[[nodiscard]] const Text &femalePool();
[[nodiscard]] const Text &malePool();
// The separator between the entries of a pool.
[[nodiscard]] const Text &poolSeparator();
