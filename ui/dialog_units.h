#pragma once
// Dialog units of the windows' 8-point dialog font at 96 dots per inch, as pixels.
#include <QRect>

int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);
// A control's rectangle given in dialog units.
QRect DialogRect(int x, int y, int width, int height);
