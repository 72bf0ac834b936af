#pragma once
// What a window manager reads from a window's properties, where the toolkit leaves it stale.
class QWidget;

namespace vx {

// Has the window manager show a hidden window in its normal state at its next show. The toolkit
// asks for a minimised window to start minimised, and takes the request back only when it
// restores the window itself: brought back by the window manager (a taskbar, a window list) and
// then hidden, the window would come back minimised.
void ClearStartMinimised(QWidget* window);

}  // namespace vx
