#pragma once
// Every way the resident program can be ended from outside, routed to the window's one stop: the
// stop signals (a logout, kill, Ctrl+C), and the display going away, on which the toolkit would
// otherwise end the process at once. An ending that comes while the stop runs joins it; once it
// has run, a further stop signal ends the process at once.
class CVastrodeDlg;

// Before the window exists, a stop signal ends the process at once: nothing is there to save.
void RouteEndings();
// The window whose stop the endings run from now on.
void SetStoppingWindow(CVastrodeDlg* window);
// The window is going, its stop has run: from now on a stop signal or the display's end ends the
// process at once, with the status of the first ending.
void StoppingWindowGone(int status);
