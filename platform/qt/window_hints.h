#pragma once
// What a window manager reads from a window's properties, where the toolkit leaves it stale.
class QWidget;

namespace vx {

// Has the window manager show a hidden window in its normal state at its next show. The toolkit
// asks for a minimised window to start minimised, and takes the request back only when it
// restores the window itself: brought back by the window manager (a taskbar, a window list) and
// then hidden, the window would come back minimised.
void ClearStartMinimised(QWidget* window);

// Asks the window manager to leave the window out of taskbars (a window of another's, such as a
// popup, that its owner's entry stands for). Called before each show: a window manager drops the
// request when the window is hidden.
void SkipTaskbar(QWidget* window);

}  // namespace vx
