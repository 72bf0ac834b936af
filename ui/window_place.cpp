#include "ui/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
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
