#pragma once

#include "homophones.h"
#include "namecharacters.h"

#include <optional>

// The category of a surname's echo, as a HomophoneWarning carries it.
inline constexpr char16_t surnameEchoCategory[] = u"与姓同音";

// A given name that says the surname again: a given-name character read, tones aside, as a
// character of the surname is (陈辰, 张章, 陈晨, 程成, 陈思辰). Not a word a child is teased with, but
// a name that stumbles, which parents are told of quietly: a Near warning whose word is the
// surname and the echoing character (陈辰) and whose reading is the syllable they share. The
// first echo only; none for a name without a surname or a given name.
[[nodiscard]] std::optional<HomophoneWarning> surnameEcho(const NameCharacters &characters);
