#include "platform/qt/window_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>

// Last: its macros (None, Bool, Status) would clash with the toolkit's names.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace vx {

namespace {

// The display the toolkit opened, on X11 only.
Display* DisplayOf(const QWidget* window) {
  auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (native == nullptr || window->internalWinId() == 0) return nullptr;
  return native->display();
}

}  // namespace

void ClearStartMinimised(QWidget* window) {
  Display* display = DisplayOf(window);
  if (display == nullptr) return;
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

void SkipTaskbar(QWidget* window) {
  Display* display = DisplayOf(window);
  if (display == nullptr) return;
  const auto id = static_cast<Window>(window->internalWinId());
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom skip = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
  // Added to what the property holds: the toolkit adds its own states (modal) to it at the map.
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool present = false;
  if (XGetWindowProperty(display, id, state, 0, 1024, False, XA_ATOM, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    present = format == 32 && std::find(atoms, atoms + count, skip) != atoms + count;
    XFree(data);
  }
  if (present) return;
  XChangeProperty(display, id, state, XA_ATOM, 32, PropModeAppend, reinterpret_cast<const unsigned char*>(&skip), 1);
  // Ahead of the toolkit's own requests on the same connection, the map among them.
  XFlush(display);
}

}  // namespace vx
