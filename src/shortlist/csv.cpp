#include "csv.h"

#include "textbytes.h"

#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A tab too: a first line of one field holding a tab would otherwise read back as tab-separated.
bool needsQuotes(QStringView field)
{
    for (const QChar unit : field)
        if (unit == u',' || unit == u'"' || unit == u'\r' || unit == u'\n' || unit == u'\t')
            return true;
    return false;
}

bool isControl(QChar unit)
{
    return (unit < u'\x20' && unit != u'\t' && unit != u'\r' && unit != u'\n') || unit == u'\x7f';
}

// The separator of the first line: a tab for a file saved as tab-separated text, else a comma.
QChar separatorOf(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    const QStringView first = text.first(end);
    return first.contains(u'\t') && !first.contains(u',') ? QChar(u'\t') : QChar(u',');
}

} // namespace

QByteArray writeCsv(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                text.append(u',');
            if (needsQuotes(row[i])) {
                text.append(u'"');
                text.append(QString(row[i]).replace(u'"', u"\"\""_s));
                text.append(u'"');
            } else {
                text.append(row[i]);
            }
        }
        text.append(u"\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

CsvText decodeCsv(QByteArrayView bytes)
{
    using Status = CsvText::Status;
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        // The decoder lets a byte cut off at the end and a lone surrogate through: both are
        // checked here.
        const QByteArrayView units = bytes.sliced(2);
        QStringDecoder utf16(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        QString text = utf16.decode(units);
        if (units.size() % 2 != 0 || utf16.hasError() || !QStringView(text).isValidUtf16())
            return {Status::BadUtf16, {}, {}};
        if (std::any_of(text.cbegin(), text.cend(), isControl))
            return {Status::Binary, {}, {}};
        const QChar separator = separatorOf(text);
        return {Status::Read, std::move(text), separator};
    }
    if (hasControlBytes(bytes))
        return {Status::Binary, {}, {}};
    // The decoder leaves out a byte-order mark at the start; stateless, it counts a character cut
    // off at the end as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return {Status::NotUtf8, {}, {}};
    const QChar separator = separatorOf(text);
    return {Status::Read, std::move(text), separator};
}

CsvReader::Next CsvReader::next(QStringList &row)
{
    row.clear();
    if (m_at >= m_text.size())
        return Next::End;
    while (true) {
        QString field;
        if (!(m_text[m_at] == u'"' ? readQuoted(field) : readPlain(field)))
            return Next::Malformed;
        row.append(std::move(field));
        if (m_at == m_text.size())
            return Next::Row;
        const QChar next = m_text[m_at++];
        if (next == m_separator) {
            // A separator ending the text leaves one more, empty field.
            if (m_at == m_text.size()) {
                row.append(QString());
                return Next::Row;
            }
            continue;
        }
        if (next == u'\r' && m_at < m_text.size() && m_text[m_at] == u'\n')
            ++m_at;
        return Next::Row;
    }
}

// Up to the separator or line end that follows, which is left for the caller.
bool CsvReader::readPlain(QString &field)
{
    const qsizetype start = m_at;
    while (m_at < m_text.size()) {
        const QChar unit = m_text[m_at];
        if (unit == m_separator || unit == u'\r' || unit == u'\n')
            break;
        if (unit == u'"')
            return false;
        ++m_at;
    }
    field = m_text.sliced(start, m_at - start).toString();
    return true;
}

bool CsvReader::readQuoted(QString &field)
{
    ++m_at; // the opening quote
    qsizetype start = m_at;
    while (true) {
        const qsizetype quote = m_text.indexOf(u'"', m_at);
        if (quote < 0)
            return false;
        field.append(m_text.sliced(start, quote - start));
        m_at = quote + 1;
        if (m_at < m_text.size() && m_text[m_at] == u'"') {
            field.append(u'"');
            start = ++m_at;
            continue;
        }
        break;
    }
    // The closing quote ends the field.
    return m_at == m_text.size() || m_text[m_at] == m_separator || m_text[m_at] == u'\r' ||
           m_text[m_at] == u'\n';
}

CsvContent readCsv(QByteArrayView bytes)
{
    using Status = CsvContent::Status;
    const CsvText decoded = decodeCsv(bytes);
    switch (decoded.status) {
    case CsvText::Status::Binary:
        return {Status::Binary, {}};
    case CsvText::Status::NotUtf8:
        return {Status::NotUtf8, {}};
    case CsvText::Status::BadUtf16:
        return {Status::BadUtf16, {}};
    case CsvText::Status::Read:
        break;
    }
    CsvReader reader(decoded.text, decoded.separator);
    CsvContent content{Status::Read, {}};
    QStringList row;
    while (true) {
        switch (reader.next(row)) {
        case CsvReader::Next::Row:
            content.rows.append(row);
            continue;
        case CsvReader::Next::Malformed:
            return {Status::Malformed, {}};
        case CsvReader::Next::End:
            break;
        }
        return content;
    }
}
