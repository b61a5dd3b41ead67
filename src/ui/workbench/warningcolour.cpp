/*
 * Picks a light or a dark red by whether the palette's Base colour falls below half lightness.
 */
#include "warningcolour.h"

QColor warningTextColour(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightness() < 128 ? QColor(255, 140, 140)
                                                           : QColor(176, 0, 0);
}
