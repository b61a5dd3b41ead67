#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

// Rows of text as CSV after RFC 4180, in UTF-8 with a byte-order mark, which spreadsheet programs
// need to read Chinese right: fields separated by commas, each row ended by CR LF, a field quoted
// when it holds a comma, a quote or a line break, a quote inside a field doubled.
[[nodiscard]] QByteArray writeCsv(const QList<QStringList> &rows);

struct CsvContent
{
    enum class Status
    {
        Read,
        Binary,    // a zero byte or another control character that no text holds
        NotUtf8,   // not well-formed UTF-8
        Malformed, // a quote where none can be, or a quoted field left open
    };
    Status status = Status::Malformed;
    // Each row's fields as they stood; an empty line is one empty field.
    QList<QStringList> rows;
};

// Reads what writeCsv() writes, and RFC 4180 files generally: with or without the byte-order
// mark, rows ended by CR LF, LF or CR alone, the last one with or without its line end.
[[nodiscard]] CsvContent readCsv(QByteArrayView bytes);
