#pragma once

#include "classicbook.h"
#include "classiccharacters.h"
#include "classicnames.h"

#include <QString>
#include <QStringView>

#include <vector>

// The reviewed collection: names of the classics that a person has read in their lines and kept,
// each with the gender it suits as a whole and its 寓意, what the name means in the sense of its
// line (src/classics/data/reviewednames.txt says how they were read).

// The reviewed names of `length` characters (1 or 2; none of another length) the chosen books
// hold, each once: from the first chosen book in the order 诗经, 楚辞, 唐诗三百首, 宋词三百首, in
// the order of their places.
[[nodiscard]] std::vector<ClassicName> reviewedClassicNames(ClassicBooks books, int length);

// The 寓意 of a name reviewedClassicNames() gave; empty for a name nobody has read.
[[nodiscard]] QString meaningOf(const ClassicName &name);
// The gender a reviewed name suits as a whole; Either for a name nobody has read.
[[nodiscard]] SuitedGender reviewedGender(const ClassicName &name);

// The 寓意 of the given name as the collection has it, from the first book that holds it; empty
// where none does. For names kept before they were drawn from the collection, or typed.
[[nodiscard]] QString reviewedMeaning(QStringView givenName);
