#pragma once
// Dialog units of the windows' 8-point dialog font at 96 dots per inch, as logical pixels. Display
// scaling (the screen's device pixel ratio) enlarges them together with the fonts, as a higher
// dots-per-inch setting does; pictures painted into a bitmap are made at that ratio.
#include <QRect>

int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);
// A control's rectangle given in dialog units.
QRect DialogRect(int x, int y, int width, int height);
