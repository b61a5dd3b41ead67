#pragma once

#include <QFont>

// The main window's font: the base font's family at 12 px, with Chinese text in a Simplified
// Chinese face. Left to itself, fontconfig picks the face for Chinese text by the locale, and under
// an English or C locale it takes a Japanese one, which draws many characters in Japanese forms.
[[nodiscard]] QFont windowFont(const QFont &base);

// The welcome text's font: 幼圆 bold at 21 px, or where 幼圆 is missing, the Simplified Chinese
// face of windowFont(). 幼圆 has no bold face, so Windows draws it bold by emboldening its regular
// one; the fallback is emboldened from its regular face likewise. That face is the one the window
// already uses, so the welcome text loads no font of its own: a second CJK face costs some
// megabytes at start.
[[nodiscard]] QFont welcomeFont();
