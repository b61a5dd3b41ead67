#pragma once

#include <QByteArray>
#include <QHash>

// The PDF Qt wrote, with the code points its fonts' ToUnicode maps give their glyphs replaced as
// `replacements` says (⼦ by 子: lowerCodePointsOfGlyphs), so that the text is copied and found
// as it was written. Done in place, four hexadecimal digits by four, so that no offset the file
// records moves.
[[nodiscard]] QByteArray withGlyphsRenamed(QByteArray pdf,
                                           const QHash<char16_t, char16_t> &replacements);
