#include "platform/qt/window_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

// Last: its macros (None, Bool, Status) would clash with the toolkit's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vx {

void ClearStartMinimised(QWidget* window) {
  auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (native == nullptr || native->display() == nullptr || window->internalWinId() == 0) return;
  Display* display = native->display();
  const auto id = static_cast<Window>(window->internalWinId());
  XWMHints* hints = XGetWMHints(display, id);
  if (hints == nullptr) return;
  if ((hints->flags & StateHint) && hints->initial_state == IconicState) {
    hints->initial_state = NormalState;
    // Sent ahead of the toolkit's own requests on the same connection, the map among them.
    XSetWMHints(display, id, hints);
    XFlush(display);
  }
  XFree(hints);
}

}  // namespace vx
