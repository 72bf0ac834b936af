#pragma once
// Moving a window that paints its own caption band. The window manager's move starts only once the
// pointer moves with the button held: asked for at the press, it would wait for a release that a
// press and release arriving together (xdotool, remote desktops, some tablets) have already
// spent, and the window would follow the pointer with the next keys going to the window manager.
#include <QPointF>

class QMouseEvent;
class QWidget;

class CCaptionDrag {
 public:
  // A left press; inBand: on the band where a press moves the window.
  void Press(const QMouseEvent& event, bool inBand);
  // Hands the move to the window manager when the pointer has moved with the button held since a
  // press on the band.
  void Move(QWidget& window, const QMouseEvent& event);
  void Release() { armed = false; }

 private:
  bool armed = false;
  QPointF pressedAt;
};
