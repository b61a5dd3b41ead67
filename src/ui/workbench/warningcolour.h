#pragma once

#include <QColor>
#include <QPalette>

// Red that reads on the scheme's ground: dark on a light window, light on a dark one.
[[nodiscard]] QColor warningTextColour(const QPalette &palette);
