#pragma once

#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

// Inserts what the family or the window wrote as it was typed: never read as markup, each line
// break a new paragraph. A note typed on Windows, or pasted from there, breaks its lines with
// CR LF, and the document breaks paragraphs on LF alone: a stray CR would show.
void insertPlainText(QTextCursor &cursor, QString text, const QTextCharFormat &format);
