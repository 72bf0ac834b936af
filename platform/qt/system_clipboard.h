#pragma once
// The clipboard of the display that the program's windows are on: its own X11 component where the
// windows are drawn on X11 (XWayland included), Qt's clipboard elsewhere.
#include <memory>

#include "platform/clipboard.h"
#include "platform/event_loop.h"

namespace vx {

// After the application object exists. Changes and readings are handed to ui's thread.
std::unique_ptr<IClipboard> OpenSystemClipboard(IEventLoop& ui);

}  // namespace vx
