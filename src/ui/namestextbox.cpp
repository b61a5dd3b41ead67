#include "namestextbox.h"

#include "forcedcolours.h"
#include "textcodec.h"

using namespace Qt::StringLiterals;

NamesTextBox::NamesTextBox(QWidget *parent) : QLabel(parent)
{
    // No tab stop; the mouse still selects, and the menu copies.
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWordWrap(true);
    setAutoFillBackground(true);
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
    m_shownStale = true;
    if (isVisible())
        layOut();
    else
        QLabel::clear();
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
    if (m_shownStale)
        layOut();
    QLabel::showEvent(event);
}

void NamesTextBox::layOut()
{
    // Lines as high as the characters, as in the edit box the window was designed with, rather
    // than the font's generous line spacing: the welcome text's six lines must fit the box.
    const int characterHeight =
        font().pixelSize() > 0 ? font().pixelSize() : fontMetrics().height();
    const int lineHeight = characterHeight + characterHeight / 7;
    // The program's texts break lines Windows-style: one paragraph a line, empty ones included.
    const QString shown = text();
    QString html;
    const QStringList lines = shown.split(u"\r\n"_s);
    for (const QString &line : lines) {
        html += u"<p style=\"margin:0; line-height:%1px; -qt-line-height-type:fixed\">%2</p>"_s
                    .arg(lineHeight)
                    .arg(line.isEmpty() ? u"&nbsp;"_s : line.toHtmlEscaped());
    }
    setText(html);
    // A screen reader reads what is shown, not the markup that lays it out.
    setAccessibleName(QString(shown).replace(u"\r\n"_s, u"\n"_s));
    m_shownStale = false;
}
