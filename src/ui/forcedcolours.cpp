#include "forcedcolours.h"

#include <QWidget>

void forceColours(QWidget &control, const QColor &text, const QColor &background)
{
    QPalette colours = control.palette();
    // Text and Base for edit boxes and item views, WindowText and Window for plain widgets.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Text, text);
        colours.setColor(group, QPalette::WindowText, text);
        colours.setColor(group, QPalette::Base, background);
        colours.setColor(group, QPalette::Window, background);
    }
    control.setPalette(colours);
}
