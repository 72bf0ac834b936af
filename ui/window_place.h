#pragma once
// Where a window goes on the screen: centred over another window (or over the screen), and kept
// within the screen's available area, as the system keeps a dialog it centres.
#include <QPoint>
#include <QRect>

class QWidget;

// The top-left corner for a window of the given size centred over a rectangle. Where it would
// cross the area's right or bottom edge it is pulled back in. A window larger than the area keeps
// its caption band and the buttons at the band's right end on it: its top edge stays at the
// area's, and when too wide its right edge stays at the area's (the left end of the band, with
// the logo, is what leaves the screen).
QPoint PlaceCentred(const QRect& over, const QSize& size, const QRect& available);
// Moves a top-level window there: over the window of `over`, or over the primary screen's
// available area when `over` is null.
void CentreWindow(QWidget* window, const QWidget* over);
