/*
 * CR LF becomes LF before lone CRs do; the other order would double every break.
 */
#include "plaintext.h"

using namespace Qt::StringLiterals;

void insertPlainText(QTextCursor &cursor, QString text, const QTextCharFormat &format)
{
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    cursor.insertText(text, format);
}
