#pragma once
// Where a window goes on the screen: centred over another window (or over the screen), and kept
// within the screen's available area, as the system keeps a dialog it centres.
#include <QPoint>
#include <QRect>
#include <QRegion>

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
// the band's right end back `endWidth` pixels: the part with the buttons. The area may be made of
// several screens' areas side by side: the buttons may lie across the edge between two.
bool CaptionWithin(const QRect& frame, int bandHeight, int endWidth, const QRegion& available);
// The available areas of all the screens together.
QRegion AvailableOnAllScreens();

// How long after a window is shown on the screen the keeper still waits for the window manager to
// say where it put it, when it says nothing.
constexpr int kWindowManagerPlacingMs = 1000;
// Keeps the caption band of a window that paints its own within the available area, whatever the
// window manager does with a window taller or wider than that area: some put it where they please
// (one keeps such a window's bottom edge on the screen, and the caption, with the only buttons that
// close the window, ends above it). After each show (a restore from minimised too) the window
// manager's placing is looked at: where it moved the window off the place asked for and left the
// caption off, the window is moved back, as PlaceCentred would place it over where it stands.
// Only that placing is the keeper's: it looks no further once the window manager has placed the
// window, or kWindowManagerPlacingMs after the window shows with no word from it, or once the
// user presses a key or a button in the window. Any move after that (a drag, a keyboard move, a
// pager's) is the user's, and a window parked half past the edge stays there, a minimise and a
// restore later too.
void KeepCaptionOnScreen(QWidget* window, int bandHeight, int endWidth);
