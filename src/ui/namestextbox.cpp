#include "namestextbox.h"

#include "forcedcolours.h"
#include "textcodec.h"

#include <QTextBlock>
#include <QTextCursor>

using namespace Qt::StringLiterals;

NamesTextBox::NamesTextBox(QWidget *parent) : QTextEdit(parent)
{
    // No tab stop; the mouse still selects, and the menu copies.
    setFocusPolicy(Qt::NoFocus);
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    document()->setDocumentMargin(0);
    forceColours(*this, Qt::black, Qt::white);
}

const Text &NamesTextBox::content() const
{
    if (!m_shownText.isNull()) {
        m_content = toText(m_shownText);
        m_shownText = QString();
    }
    return m_content;
}

void NamesTextBox::setContent(Text content)
{
    m_content = std::move(content);
    m_shownText = QString();
    m_documentStale = true;
    if (isVisible())
        layOut();
    else
        clear();
}

void NamesTextBox::setShownText(QString text)
{
    m_content = {};
    m_shownText = text.isNull() ? u""_s : std::move(text);
    layOut();
}

QString NamesTextBox::text() const
{
    return m_shownText.isNull() ? toQString(m_content) : m_shownText;
}

void NamesTextBox::showEvent(QShowEvent *event)
{
    if (m_documentStale)
        layOut();
    QTextEdit::showEvent(event);
}

void NamesTextBox::layOut()
{
    // The program's texts break lines Windows-style; a document wants a bare line feed.
    setPlainText(text().replace(u"\r\n"_s, u"\n"_s));
    // Lines as high as the characters, as in the edit box the window was designed with, rather
    // than the font's generous line spacing: the welcome text's six lines must fit the box.
    const int characterHeight =
        font().pixelSize() > 0 ? font().pixelSize() : fontMetrics().height();
    QTextBlockFormat lines;
    lines.setAlignment(Qt::AlignHCenter);
    lines.setLineHeight(characterHeight + characterHeight / 7, QTextBlockFormat::FixedHeight);
    QTextCursor everything(document());
    everything.select(QTextCursor::Document);
    everything.mergeBlockFormat(lines);
    m_documentStale = false;
}
