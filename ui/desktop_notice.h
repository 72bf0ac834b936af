#pragma once
// Tells the user something that needs no answer, the way the desktop does: a notification through
// the session's notification service, or a balloon from the tray icon where there is none.
#include <functional>
#include <string>

class CTrayIcon;

// UI thread; never waits for the notification service. handedOver, when given, is called once the
// service has taken the notification (true) or could not be reached (false).
void ShowDesktopNotice(CTrayIcon* tray, const std::wstring& text,
                       std::function<void(bool taken)> handedOver = nullptr);
