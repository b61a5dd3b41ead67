#pragma once

#include <QColor>

class QWidget;

// Gives a control fixed text and background colours, as the window was designed (the list white,
// the input boxes blue on white). Both are set together: a colour scheme's light text on a forced
// white background, or its dark background under forced black text, would be unreadable.
void forceColours(QWidget &control, const QColor &text, const QColor &background);
