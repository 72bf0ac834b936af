#include "ui/window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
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

bool CaptionWithin(const QRect& frame, int bandHeight, int endWidth, const QRegion& available) {
  return QRegion(frame.right() + 1 - endWidth, frame.top(), endWidth, bandHeight).subtracted(available).isEmpty();
}

QRegion AvailableOnAllScreens() {
  QRegion all;
  for (const QScreen* screen : QGuiApplication::screens()) all += screen->availableGeometry();
  return all;
}

namespace {

// Watches a window from each show until the window manager has placed it. A window manager tells
// where it put a window when that differs from the place asked for (a move the toolkit reports as
// spontaneous), but not always before the window is first drawn; when it keeps the place asked for,
// it says nothing.
class CCaptionKeeper : public QObject {
 public:
  CCaptionKeeper(QWidget* window, int bandHeight, int endWidth)
      : QObject(window), window(window), bandHeight(bandHeight), endWidth(endWidth) {
    window->installEventFilter(this);
    placingTime.setSingleShot(true);
    placingTime.setInterval(kWindowManagerPlacingMs);
    connect(&placingTime, &QTimer::timeout, this, [this] { placing = false; });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (watched != window) break;
        // Where the window stood, or was asked to stand, is not judged: a place the user chose
        // before a minimise or a hide is the user's still.
        placing = true;
        placingTime.stop();
        // The presses reach the window's own handle before any widget in it, and so does the
        // news that the window is on the screen.
        if (window->windowHandle() != nullptr) window->windowHandle()->installEventFilter(this);
        break;
      case QEvent::Expose:
        // Mapped: the window manager has had the window; its word may still be on the way.
        if (placing && !placingTime.isActive() && window->windowHandle() != nullptr &&
            window->windowHandle()->isExposed()) {
          placingTime.start();
        }
        break;
      case QEvent::Move:
        // The window manager's placing, looked at once. The window's own moves are not
        // spontaneous.
        if (watched != window || !placing || !event->spontaneous()) break;
        Stop();
        BringBack();
        break;
      case QEvent::Hide:
      case QEvent::MouseButtonPress:
      case QEvent::KeyPress:
        Stop();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Stop() {
    placing = false;
    placingTime.stop();
  }

  void BringBack() {
    const QScreen* screen = window->screen();
    const QRect frame = window->frameGeometry();
    if (screen == nullptr || CaptionWithin(frame, bandHeight, endWidth, AvailableOnAllScreens())) return;
    window->move(PlaceCentred(frame, frame.size(), screen->availableGeometry()));
  }

  QWidget* window;
  const int bandHeight, endWidth;
  bool placing = false;
  QTimer placingTime;
};

}  // namespace

void KeepCaptionOnScreen(QWidget* window, int bandHeight, int endWidth) {
  new CCaptionKeeper(window, bandHeight, endWidth);
}
