#pragma once
// Tells the user something that needs no answer, the way the desktop does: a notification through
// the session's notification service, or a balloon from the tray icon where there is none.
#include <string>

class CTrayIcon;

// UI thread; never waits for the notification service.
void ShowDesktopNotice(CTrayIcon* tray, const std::wstring& text);
