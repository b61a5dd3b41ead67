#include "jsonreader.h"

#include <cmath>

namespace {

// As deep as QJsonDocument lets values nest.
constexpr int maxNesting = 1024;

bool isSpace(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

bool isDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

int hexValue(char byte)
{
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    if (byte >= 'a' && byte <= 'f')
        return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'F')
        return byte - 'A' + 10;
    return -1;
}

void appendUtf8(QByteArray &out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out.append(char(codePoint));
    } else if (codePoint < 0x800) {
        out.append(char(0xC0 | (codePoint >> 6)));
        out.append(char(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.append(char(0xE0 | (codePoint >> 12)));
        out.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
        out.append(char(0x80 | (codePoint & 0x3F)));
    } else {
        out.append(char(0xF0 | (codePoint >> 18)));
        out.append(char(0x80 | ((codePoint >> 12) & 0x3F)));
        out.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
        out.append(char(0x80 | (codePoint & 0x3F)));
    }
}

} // namespace

JsonReader::JsonReader(QByteArrayView text) : m_text(text)
{
    if (m_text.startsWith("\xEF\xBB\xBF"))
        m_at = 3;
}

void JsonReader::skipSpace()
{
    while (m_at < m_text.size() && isSpace(m_text[m_at]))
        ++m_at;
}

bool JsonReader::take(char expected)
{
    skipSpace();
    if (m_at < m_text.size() && m_text[m_at] == expected) {
        ++m_at;
        return true;
    }
    return false;
}

bool JsonReader::enterNesting()
{
    return ++m_depth <= maxNesting;
}

bool JsonReader::nextIsString()
{
    skipSpace();
    return m_at < m_text.size() && m_text[m_at] == '"';
}

bool JsonReader::nextIsNumber()
{
    // QJsonDocument reads as a number whatever starts no other value (".5" is one to it).
    skipSpace();
    if (m_at == m_text.size())
        return false;
    switch (m_text[m_at]) {
    case '"':
    case '{':
    case '[':
    case 't':
    case 'f':
    case 'n':
        return false;
    default:
        return true;
    }
}

bool JsonReader::nextIsObject()
{
    skipSpace();
    return m_at < m_text.size() && m_text[m_at] == '{';
}

bool JsonReader::nextIsArray()
{
    skipSpace();
    return m_at < m_text.size() && m_text[m_at] == '[';
}

bool JsonReader::atEnd()
{
    skipSpace();
    return m_at == m_text.size();
}

std::optional<QByteArrayView> JsonReader::readRawString(StringRead &read)
{
    if (!take('"'))
        return std::nullopt;
    read = {};
    // Mostly a string holds no escape, and is the text between its quotes as it stands.
    const qsizetype start = m_at;
    while (m_at < m_text.size() && m_text[m_at] != '"' && m_text[m_at] != '\\')
        ++m_at;
    if (m_at == m_text.size())
        return std::nullopt;
    if (m_text[m_at] == '"')
        return m_text.sliced(start, m_at++ - start);

    read.escaped = true;
    QByteArray &out = m_scratch;
    out.clear();
    out.append(m_text.sliced(start, m_at - start));
    while (true) {
        // The run up to the next quote or escape, taken whole.
        const qsizetype runStart = m_at;
        while (m_at < m_text.size() && m_text[m_at] != '"' && m_text[m_at] != '\\')
            ++m_at;
        out.append(m_text.sliced(runStart, m_at - runStart));
        if (m_at == m_text.size())
            return std::nullopt;
        if (m_text[m_at++] == '"')
            return QByteArrayView(out);
        if (m_at == m_text.size())
            return std::nullopt;
        const char escaped = m_text[m_at++];
        switch (escaped) {
        case '"':
        case '\\':
        case '/':
            out.append(escaped);
            continue;
        case 'b':
            out.append('\b');
            continue;
        case 'f':
            out.append('\f');
            continue;
        case 'n':
            out.append('\n');
            continue;
        case 'r':
            out.append('\r');
            continue;
        case 't':
            out.append('\t');
            continue;
        case 'u':
            break;
        default:
            // QJsonDocument takes any other character after a backslash as itself, but not a
            // byte of a character beyond ASCII.
            if (static_cast<unsigned char>(escaped) >= 0x80)
                return std::nullopt;
            out.append(escaped);
            continue;
        }
        const auto readUnit = [this]() -> int {
            if (m_text.size() - m_at < 4)
                return -1;
            int unit = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = hexValue(m_text[m_at + i]);
                if (digit < 0)
                    return -1;
                unit = unit * 16 + digit;
            }
            m_at += 4;
            return unit;
        };
        const int unit = readUnit();
        if (unit < 0)
            return std::nullopt;
        if (unit >= 0xD800 && unit < 0xDC00 && m_text.sliced(m_at).startsWith("\\u")) {
            const qsizetype before = m_at;
            m_at += 2;
            const int low = readUnit();
            if (low < 0)
                return std::nullopt;
            if (low >= 0xDC00 && low < 0xE000) {
                appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
            // Not the second half: read on from that escape as an escape of its own.
            m_at = before;
        }
        if (unit >= 0xD800 && unit < 0xE000)
            read.wellFormed = false;
        else
            appendUtf8(out, char32_t(unit));
    }
}

std::optional<QByteArrayView> JsonReader::readKey()
{
    StringRead read;
    const std::optional<QByteArrayView> key = readRawString(read);
    if (key && !read.wellFormed)
        return QByteArrayView();
    return key;
}

std::optional<QString> JsonReader::readString()
{
    StringRead read;
    std::optional<QByteArrayView> utf8 = readRawString(read);
    if (!utf8 || !read.wellFormed)
        return std::nullopt;
    // As QJsonDocument reads a value (not a key): a byte-order mark that starts a string without
    // escapes is left out, as QString::fromUtf8() leaves it out; one in a string with escapes
    // stays.
    if (utf8->startsWith("\xEF\xBB\xBF")) {
        if (!read.escaped)
            return QString::fromUtf8(utf8->sliced(3));
        return QChar(0xFEFF) + QString::fromUtf8(utf8->sliced(3));
    }
    return QString::fromUtf8(*utf8);
}

std::optional<double> JsonReader::readNumber()
{
    skipSpace();
    // The characters of a number as QJsonDocument takes them, its digits all optional: the
    // conversion says whether they are one.
    const qsizetype start = m_at;
    const auto skipDigits = [this] {
        while (m_at < m_text.size() && isDigit(m_text[m_at]))
            ++m_at;
    };
    if (m_at < m_text.size() && m_text[m_at] == '-')
        ++m_at;
    const qsizetype integerStart = m_at;
    if (m_at < m_text.size() && m_text[m_at] == '0')
        ++m_at;
    else
        skipDigits();
    const qsizetype integerEnd = m_at;
    if (m_at < m_text.size() && m_text[m_at] == '.') {
        ++m_at;
        skipDigits();
    }
    if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
        ++m_at;
        if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-'))
            ++m_at;
        skipDigits();
    }
    const QByteArrayView number = m_text.sliced(start, m_at - start);

    // Whole numbers of a few digits, as the file writes them, without the general conversion.
    const qsizetype digits = integerEnd - integerStart;
    if (integerEnd == m_at && digits > 0 && digits <= 15) {
        double value = 0;
        for (qsizetype i = integerStart; i < integerEnd; ++i)
            value = value * 10 + (m_text[i] - '0');
        return integerStart > start ? -value : value;
    }
    // The conversion QJsonDocument makes: a number too large for a double, or so small that it
    // reads as zero, is none.
    bool converted = false;
    const double value = QByteArray::fromRawData(number.data(), number.size()).toDouble(&converted);
    if (!converted || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool JsonReader::skipLiteral(QByteArrayView literal)
{
    skipSpace();
    if (!m_text.sliced(m_at).startsWith(literal))
        return false;
    m_at += literal.size();
    return true;
}

bool JsonReader::skipValue()
{
    skipSpace();
    if (m_at == m_text.size())
        return false;
    switch (m_text[m_at]) {
    case '{':
        return readObject([this](QByteArrayView) { return skipValue(); });
    case '[':
        return readArray([this] { return skipValue(); });
    case '"': {
        StringRead read;
        return readRawString(read).has_value();
    }
    case 't':
        return skipLiteral("true");
    case 'f':
        return skipLiteral("false");
    case 'n':
        return skipLiteral("null");
    default:
        return readNumber().has_value();
    }
}
