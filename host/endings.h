#pragma once
// Every way the resident program can be ended from outside, routed to the window's one stop: the
// stop signals (a logout, kill, Ctrl+C), and the display going away, on which the toolkit would
// otherwise end the process at once.
class CVastrodeDlg;
class QObject;

// Before the window exists a stop signal only ends the event loop. parent owns the watcher.
void RouteEndings(QObject* parent);
// The window whose stop the endings run from now on; null when there is none any more.
void SetStoppingWindow(CVastrodeDlg* window);
