/*
 * Turns dialog units into pixels, at 6/4 across and 13/8 down.
 */
#include "ui/dialog_units.h"

#include <cmath>

int DialogUnitsToPixelsX(int units) { return static_cast<int>(std::lround(units * 6 / 4.0)); }
int DialogUnitsToPixelsY(int units) { return static_cast<int>(std::lround(units * 13 / 8.0)); }

// The edges are rounded, not the size, so neighbours meet: x 1 with width 1 runs from 2 to 3, one
// pixel.
QRect DialogRect(int x, int y, int width, int height) {
  const int left = DialogUnitsToPixelsX(x), top = DialogUnitsToPixelsY(y);
  return QRect(left, top, DialogUnitsToPixelsX(x + width) - left, DialogUnitsToPixelsY(y + height) - top);
}
