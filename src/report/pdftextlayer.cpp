#include "pdftextlayer.h"

#include <QList>

namespace {

constexpr qsizetype codeDigits = 4;

struct Token
{
    qsizetype digits = 0; // where the hexadecimal digits start
    qsizetype length = 0;
};

QList<Token> tokensOf(const QByteArray &pdf, qsizetype begin, qsizetype end)
{
    QList<Token> tokens;
    for (qsizetype open = pdf.indexOf('<', begin); open >= 0 && open < end;
         open = pdf.indexOf('<', open + 1)) {
        const qsizetype close = pdf.indexOf('>', open);
        if (close < 0 || close >= end)
            break;
        tokens.append({open + 1, close - open - 1});
    }
    return tokens;
}

void rename(QByteArray &pdf, const Token &token, const QHash<char16_t, char16_t> &replacements)
{
    if (token.length != codeDigits)
        return;
    bool ok = false;
    const uint code = pdf.mid(token.digits, codeDigits).toUInt(&ok, 16);
    const auto replacement = replacements.constFind(char16_t(code));
    if (!ok || replacement == replacements.cend())
        return;
    const QByteArray digits =
        QByteArray::number(uint(*replacement), 16).toUpper().rightJustified(codeDigits, '0');
    pdf.replace(token.digits, codeDigits, digits);
}

// One line of a bfrange section. "<0001> <0021> [<8D77> <2F26> …]" gives each glyph of the range
// its own code point, and "<0005> <0005> <2F26>" one glyph one. A range of several glyphs with
// one code point, "<0010> <0019> <0030>", names them by code points counted on from it; it is
// left as it is, as it cannot be renamed in place: Qt writes one only for ten glyphs or more in a
// row whose code points follow each other, which a shared glyph among them all but never makes.
void renameLine(QByteArray &pdf, qsizetype begin, qsizetype end,
                const QHash<char16_t, char16_t> &replacements)
{
    const QList<Token> tokens = tokensOf(pdf, begin, end);
    if (tokens.size() < 3)
        return;
    const bool list = pdf.indexOf('[', begin) >= 0 && pdf.indexOf('[', begin) < end;
    if (list) {
        for (qsizetype index = 2; index < tokens.size(); ++index)
            rename(pdf, tokens[index], replacements);
        return;
    }
    const bool oneGlyph = tokens.size() == 3 && pdf.mid(tokens[0].digits, tokens[0].length) ==
                                                    pdf.mid(tokens[1].digits, tokens[1].length);
    if (oneGlyph)
        rename(pdf, tokens[2], replacements);
}

} // namespace

QByteArray withGlyphsRenamed(QByteArray pdf, const QHash<char16_t, char16_t> &replacements)
{
    if (replacements.isEmpty())
        return pdf;
    // The ToUnicode maps are the only place these words occur: Qt writes them uncompressed, the
    // page contents compressed.
    const QByteArray sectionStart = QByteArrayLiteral("beginbfrange");
    const QByteArray sectionEnd = QByteArrayLiteral("endbfrange");
    for (qsizetype start = pdf.indexOf(sectionStart); start >= 0;
         start = pdf.indexOf(sectionStart, start)) {
        const qsizetype end = pdf.indexOf(sectionEnd, start);
        if (end < 0)
            break;
        for (qsizetype line = start + sectionStart.size(); line < end;) {
            qsizetype lineEnd = pdf.indexOf('\n', line + 1);
            if (lineEnd < 0 || lineEnd > end)
                lineEnd = end;
            renameLine(pdf, line, lineEnd, replacements);
            line = lineEnd;
        }
        start = end + sectionEnd.size();
    }
    return pdf;
}
