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

void NamesTextBox::setContent(Text content)
{
    m_content = std::move(content);
    update();
}

QString NamesTextBox::text() const
{
    return toQString(m_content);
}

void NamesTextBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // An edit box centres each line horizontally and starts at the top.
    const QString shown = text().replace(u"\r\n"_s, u"\n"_s);
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, shown);
}
