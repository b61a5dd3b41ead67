#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Rows of text as CSV after RFC 4180, in UTF-8 with a byte-order mark, which spreadsheet programs
// need to read Chinese right: fields separated by commas, each row ended by CR LF, a field quoted
// when it holds a comma, a quote, a tab or a line break, a quote inside a field doubled.
[[nodiscard]] QByteArray writeCsv(const QList<QStringList> &rows);

// The text of a file to read as CSV: UTF-8 with or without its byte-order mark, or UTF-16 of
// either byte order with its byte-order mark, which is what spreadsheet programs save as
// "Unicode text", tab-separated. The separator is the one the first line uses: a tab when it
// holds tabs and no comma, else a comma.
struct CsvText
{
    enum class Status
    {
        Read,
        Binary,   // a zero byte or another control character that no text holds
        NotUtf8,  // no UTF-16 byte-order mark, and not well-formed UTF-8
        BadUtf16, // a UTF-16 byte-order mark, then no well-formed UTF-16
    };
    Status status = Status::Binary;
    QString text;
    QChar separator = u',';
};
[[nodiscard]] CsvText decodeCsv(QByteArrayView bytes);

// Reads the rows of decoded text one at a time, so that a file of many rows never stands in
// memory as a list of them. Reads what writeCsv() writes, and RFC 4180 files generally: rows
// ended by CR LF, LF or CR alone, the last one with or without its line end.
class CsvReader
{
public:
    enum class Next
    {
        Row,       // `row` holds the next row's fields as they stood; an empty line is one field
        End,       // no rows are left
        Malformed, // a quote where none can be, or a quoted field left open
    };

    CsvReader(QStringView text, QChar separator) : m_text(text), m_separator(separator) {}

    // `row` is filled anew; passing the same list each time saves allocating one a row.
    [[nodiscard]] Next next(QStringList &row);
    // How many UTF-16 units of the text have been read.
    [[nodiscard]] qsizetype position() const { return m_at; }

private:
    bool readPlain(QString &field);
    bool readQuoted(QString &field);

    QStringView m_text;
    QChar m_separator;
    qsizetype m_at = 0;
};

struct CsvContent
{
    enum class Status
    {
        Read,
        Binary,
        NotUtf8,
        BadUtf16,
        Malformed,
    };
    Status status = Status::Malformed;
    QList<QStringList> rows;
};

// Every row at once, for files known to be small.
[[nodiscard]] CsvContent readCsv(QByteArrayView bytes);
