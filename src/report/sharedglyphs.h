#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

// CJK fonts draw many characters with the very glyph of another code point: Noto Sans CJK draws
// 子 and the Kangxi radical ⼦ (U+2F26) alike, 页 and ⻚, 户 and ⼾, the space and the tab. A PDF
// names each glyph in its text layer by one code point, and Qt's PDF writer takes the lowest, so
// the report's 子 would be copied and searched as ⼦.
//
// For the characters of `text` (those of the Basic Multilingual Plane, the only ones Qt's writer
// names, and no control characters) whose glyph in any of `fonts` is also that of a lower code
// point which `text` does not hold: that lower code point, mapped to the character.
[[nodiscard]] QHash<char16_t, char16_t> lowerCodePointsOfGlyphs(const QList<QFont> &fonts,
                                                                const QString &text);
