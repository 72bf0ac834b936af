#include "platform/qt/system_clipboard.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include "platform/qt/qt_clipboard.h"
#include "platform/qt/x11_clipboard.h"

// Last: its macros (None, Bool, Status) would clash with the toolkit's names.
#include <X11/Xlib.h>

namespace vx {

std::unique_ptr<IClipboard> OpenSystemClipboard(IEventLoop& ui) {
  if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
    // The display as the toolkit opened it: -display, QT_QPA_PLATFORM=xcb:display=..., or
    // $DISPLAY, whichever chose it.
    const char* displayName = nullptr;
    if (auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
      if (Display* display = native->display()) displayName = XDisplayString(display);
    }
    if (std::unique_ptr<X11Clipboard> x11 = X11Clipboard::Open(displayName, ui)) return x11;
  }
  return std::make_unique<QtClipboard>();
}

}  // namespace vx
