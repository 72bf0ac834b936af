#include "ui/caption_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

void CCaptionDrag::Press(const QMouseEvent& event, bool inBand) {
  armed = inBand && event.button() == Qt::LeftButton;
  pressedAt = event.globalPosition();
}

void CCaptionDrag::Move(QWidget& window, const QMouseEvent& event) {
  if (!armed) return;
  // The release may have gone elsewhere (to a popup that opened meanwhile): no button, no move.
  if (!(event.buttons() & Qt::LeftButton)) {
    armed = false;
    return;
  }
  if (event.globalPosition() == pressedAt || window.windowHandle() == nullptr) return;
  armed = false;
  window.windowHandle()->startSystemMove();
}
