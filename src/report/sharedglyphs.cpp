#include "sharedglyphs.h"

#include <QRawFont>
#include <QSet>

namespace {

constexpr char32_t planeSize = 0x10000;

// Every code point of the Basic Multilingual Plane at its own index; the surrogates, which no
// font draws alone, as spaces.
const QString &everyCodePoint()
{
    static const QString all = [] {
        QString text(planeSize, u' ');
        for (char32_t c = 0; c < planeSize; ++c) {
            if (!QChar::isSurrogate(c))
                text[c] = QChar(char16_t(c));
        }
        return text;
    }();
    return all;
}

} // namespace

QHash<char16_t, char16_t> lowerCodePointsOfGlyphs(const QList<QFont> &fonts, const QString &text)
{
    // A tab or a line break is laid out as room, never drawn as a character of its own.
    QSet<char16_t> shown;
    for (const QChar c : text) {
        if (!c.isSurrogate() && c.category() != QChar::Other_Control)
            shown.insert(c.unicode());
    }
    QHash<char16_t, char16_t> lower;
    for (const QFont &font : fonts) {
        const QRawFont raw = QRawFont::fromFont(font);
        const QList<quint32> glyphs = raw.glyphIndexesForString(everyCodePoint());
        // Without one glyph a code point, nothing can be told of this font.
        if (glyphs.size() != planeSize)
            continue;
        QHash<quint32, char16_t> shownGlyphs;
        for (const char16_t c : std::as_const(shown)) {
            if (glyphs[c] != 0)
                shownGlyphs.insert(glyphs[c], c);
        }
        // Walked upwards, as the writer does: the first code point met of a glyph is its name.
        for (char32_t c = 0; c < planeSize && !shownGlyphs.isEmpty(); ++c) {
            const auto glyph = shownGlyphs.constFind(glyphs[c]);
            if (glyph == shownGlyphs.cend())
                continue;
            if (!shown.contains(char16_t(c)))
                lower.insert(char16_t(c), *glyph);
            shownGlyphs.erase(glyph);
        }
    }
    return lower;
}
