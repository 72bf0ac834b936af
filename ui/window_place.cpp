#include "ui/window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QPoint PlaceCentred(const QRect& over, const QSize& size, const QRect& available) {
  const int x = over.left() + (over.width() - size.width()) / 2;
  const int y = over.top() + (over.height() - size.height()) / 2;
  const int rightmost = available.left() + available.width() - size.width();
  const int lowest = available.top() + available.height() - size.height();
  return {size.width() > available.width() ? rightmost : std::max(std::min(x, rightmost), available.left()),
          std::max(std::min(y, lowest), available.top())};
}

void CentreWindow(QWidget* window, const QWidget* over) {
  const QScreen* screen = over ? over->window()->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  window->move(PlaceCentred(over ? over->window()->geometry() : available, window->size(), available));
}

bool CaptionWithin(const QRect& frame, int bandHeight, int endWidth, const QRect& available) {
  return available.contains(QRect(frame.right() + 1 - endWidth, frame.top(), endWidth, bandHeight));
}

namespace {

// A window manager tells where it put a window whenever that differs from the place asked for, but
// not always before the window is first drawn: each move is looked at from the show until the user
// first presses a key or a button in the window.
class CCaptionKeeper : public QObject {
 public:
  CCaptionKeeper(QWidget* window, int bandHeight, int endWidth)
      : QObject(window), window(window), bandHeight(bandHeight), endWidth(endWidth) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (watched != window) break;
        // A place that left the caption off (a window manager's that insisted, or the user's) is
        // not asked for again.
        BringBack();
        placing = true;
        // The presses reach the window's own handle before any widget in it.
        if (window->windowHandle() != nullptr) window->windowHandle()->installEventFilter(this);
        break;
      case QEvent::Move:
        // Once only: a window manager that insists on its own place is not fought.
        if (watched == window && placing && BringBack()) placing = false;
        break;
      case QEvent::Hide:
      case QEvent::MouseButtonPress:
      case QEvent::KeyPress:
        placing = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // True when the window had to be moved.
  bool BringBack() {
    const QScreen* screen = window->screen();
    const QRect frame = window->frameGeometry();
    if (screen == nullptr || CaptionWithin(frame, bandHeight, endWidth, screen->availableGeometry())) return false;
    window->move(PlaceCentred(frame, frame.size(), screen->availableGeometry()));
    return true;
  }

  QWidget* window;
  const int bandHeight, endWidth;
  bool placing = false;
};

}  // namespace

void KeepCaptionOnScreen(QWidget* window, int bandHeight, int endWidth) {
  new CCaptionKeeper(window, bandHeight, endWidth);
}
