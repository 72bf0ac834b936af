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

// Whether a window at `frame` has its caption band (its top `bandHeight` pixels) on the area, from
// the band's right end back `endWidth` pixels: the part with the buttons.
bool CaptionWithin(const QRect& frame, int bandHeight, int endWidth, const QRect& available);
// Keeps the caption band of a window that paints its own within the available area, whatever the
// window manager does with a window taller or wider than that area: some put it where they please
// (one keeps such a window's bottom edge on the screen, and the caption, with the only buttons that
// close the window, ends above it). A window is shown only where its caption is within the area,
// and where the window manager's place leaves the caption off after a show, the window is moved
// back once, as PlaceCentred would place it over where it stands. Once the user has pressed a key
// or a button in the window, where it goes is the user's.
void KeepCaptionOnScreen(QWidget* window, int bandHeight, int endWidth);
