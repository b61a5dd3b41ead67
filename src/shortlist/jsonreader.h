#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Reads JSON text in place, value by value, for a reader that knows the shape it expects and
// takes what it reads straight into its own types: much faster than building a QJsonDocument
// first, which took most of the time of opening a long shortlist.
//
// Accepts what QJsonDocument accepts (RFC 8259, and also control characters inside strings, any
// ASCII character escaped as itself, numbers such as ".5" and "1.", a UTF-8 byte-order mark
// first), so that a file reads the same
// whichever reader reads it; the shortlist fuzz target holds the two to that. The text must be
// well-formed UTF-8 (QByteArrayView::isValidUtf8()).
class JsonReader
{
public:
    explicit JsonReader(QByteArrayView text);

    // Where the reader stands, and going back there: to read a value after others that decide
    // how.
    [[nodiscard]] qsizetype position() const { return m_at; }
    void setPosition(qsizetype position) { m_at = position; }

    // The next value is of that kind (white space skipped).
    [[nodiscard]] bool nextIsString();
    [[nodiscard]] bool nextIsNumber();
    [[nodiscard]] bool nextIsObject();
    [[nodiscard]] bool nextIsArray();
    // Nothing but white space is left.
    [[nodiscard]] bool atEnd();

    // A string value, escapes undone; nothing when the next value is no string. An escape of a
    // lone surrogate makes the string read as nothing too, as no text the program keeps can hold
    // one. As in QJsonDocument, a byte-order mark that starts a value written without escapes is
    // left out (not one that starts a key).
    [[nodiscard]] std::optional<QString> readString();
    [[nodiscard]] std::optional<double> readNumber();
    // Reads past any value, checking that it is well-formed.
    [[nodiscard]] bool skipValue();

    // Reads an object, calling `member(key)` with the reader at each member's value; the callback
    // must read the value and say whether to go on. The key is valid until the value is read.
    template<typename Member> bool readObject(Member &&member)
    {
        if (!take('{') || !enterNesting())
            return false;
        if (!take('}')) {
            do {
                const std::optional<QByteArrayView> key = readKey();
                if (!key || !take(':'))
                    return false;
                if (!member(*key))
                    return false;
            } while (take(','));
            if (!take('}'))
                return false;
        }
        --m_depth;
        return true;
    }

    // Reads an array, calling `element()` with the reader at each element, which it must read.
    template<typename Element> bool readArray(Element &&element)
    {
        if (!take('[') || !enterNesting())
            return false;
        if (!take(']')) {
            do {
                if (!element())
                    return false;
            } while (take(','));
            if (!take(']'))
                return false;
        }
        --m_depth;
        return true;
    }

private:
    void skipSpace();
    [[nodiscard]] bool take(char expected);
    [[nodiscard]] bool enterNesting();
    [[nodiscard]] bool skipLiteral(QByteArrayView literal);
    struct StringRead
    {
        bool wellFormed = true; // no escaped lone surrogate
        bool escaped = false;   // held an escape
    };
    // The next string as UTF-8, escapes undone: a view of the text itself, or, when the string
    // held escapes, of m_scratch, valid until the next string is read.
    [[nodiscard]] std::optional<QByteArrayView> readRawString(StringRead &read);
    // A key, valid until the next string is read; one with a lone surrogate reads as empty, which
    // names nothing the program reads.
    [[nodiscard]] std::optional<QByteArrayView> readKey();

    QByteArrayView m_text;
    qsizetype m_at = 0;
    int m_depth = 0;
    QByteArray m_scratch;
};
