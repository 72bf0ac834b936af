#pragma once
// Where a window goes on the screen: centred over another window (or over the screen), and kept
// within the screen's available area, as the system keeps a dialog it centres.
#include <QPoint>
#include <QRect>

class QWidget;

// The top-left corner for a window of the given size centred over a rectangle. Where it would
// cross the area's right or bottom edge it is pulled back in; where it is larger than the area, its
// left or top edge stays at the area's, so that its caption can be reached.
QPoint PlaceCentred(const QRect& over, const QSize& size, const QRect& available);
// Moves a top-level window there: over the window of `over`, or over the primary screen's
// available area when `over` is null.
void CentreWindow(QWidget* window, const QWidget* over);
