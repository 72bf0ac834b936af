#pragma once
// Tells the user something that needs no answer, the way the desktop does: a notification through
// the session's notification service, or a balloon from the tray icon where there is none.
#include <chrono>
#include <string>

class CTrayIcon;

// UI thread; never waits for the notification service.
void ShowDesktopNotice(CTrayIcon* tray, const std::wstring& text);

// The same as the program ends, when the event loop may run no more (the display is gone): waits
// at most wait for the notification service. True when it took the notification.
bool TellBeforeEnding(const std::wstring& text, std::chrono::milliseconds wait);
