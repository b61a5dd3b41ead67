#include "namestextbox.h"

#include "textcodec.h"

#include <QPainter>

using namespace Qt::StringLiterals;

NamesTextBox::NamesTextBox(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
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
    update();
}

void NamesTextBox::setShownText(QString text)
{
    m_content = {};
    m_shownText = text.isNull() ? u""_s : std::move(text);
    update();
}

QString NamesTextBox::text() const
{
    return m_shownText.isNull() ? toQString(m_content) : m_shownText;
}

void NamesTextBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Lines are as high as the characters, as in an edit box, rather than the font's generous
    // line spacing: the welcome text's six lines must fit the box. Each line is centred.
    const QFontMetrics metrics = fontMetrics();
    const int characterHeight = font().pixelSize() > 0 ? font().pixelSize() : metrics.height();
    const int lineStep = characterHeight + characterHeight / 7;
    // CJK ideographs sit about 0.88 of their height above the baseline.
    const int baselineOffset = (lineStep - characterHeight) / 2 + characterHeight * 88 / 100;
    const QStringList lines = text().split(u"\r\n"_s);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const int x = (width() - metrics.horizontalAdvance(line)) / 2;
        painter.drawText(x, int(i) * lineStep + baselineOffset, line);
    }
}
