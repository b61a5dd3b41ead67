#include "csv.h"

#include "textbytes.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

bool needsQuotes(QStringView field)
{
    for (const QChar unit : field)
        if (unit == u',' || unit == u'"' || unit == u'\r' || unit == u'\n')
            return true;
    return false;
}

// Reads fields and rows from `text`, which the caller has checked is text.
class CsvParser
{
public:
    explicit CsvParser(QStringView text) : m_text(text) {}

    bool parse(QList<QStringList> &rows)
    {
        QStringList row;
        while (m_at < m_text.size()) {
            QString field;
            if (!(m_text[m_at] == u'"' ? readQuoted(field) : readPlain(field)))
                return false;
            row.append(std::move(field));
            if (m_at == m_text.size())
                break;
            const QChar next = m_text[m_at++];
            if (next == u',') {
                // A comma ending the text leaves one more, empty field.
                if (m_at == m_text.size())
                    row.append(QString());
                continue;
            }
            if (next == u'\r' && m_at < m_text.size() && m_text[m_at] == u'\n')
                ++m_at;
            rows.append(std::move(row));
            row = {};
        }
        if (!row.isEmpty())
            rows.append(std::move(row));
        return true;
    }

private:
    // Up to the comma or line end that follows, which is left for the caller.
    bool readPlain(QString &field)
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size()) {
            const QChar unit = m_text[m_at];
            if (unit == u',' || unit == u'\r' || unit == u'\n')
                break;
            if (unit == u'"')
                return false;
            ++m_at;
        }
        field = m_text.sliced(start, m_at - start).toString();
        return true;
    }

    bool readQuoted(QString &field)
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
        return m_at == m_text.size() || m_text[m_at] == u',' || m_text[m_at] == u'\r' ||
               m_text[m_at] == u'\n';
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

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

CsvContent readCsv(QByteArrayView bytes)
{
    using Status = CsvContent::Status;
    if (hasControlBytes(bytes))
        return {Status::Binary, {}};
    // The decoder leaves out a byte-order mark at the start; stateless, it counts a character cut
    // off at the end as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return {Status::NotUtf8, {}};
    CsvContent content{Status::Read, {}};
    if (!CsvParser(text).parse(content.rows))
        return {Status::Malformed, {}};
    return content;
}
