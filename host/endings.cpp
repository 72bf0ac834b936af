#include "host/endings.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "host/main_window.h"

namespace {

int signalPipe[2] = {-1, -1};
// From the thread that hears the signals to the UI thread, which is asked this way, not through the
// toolkit: a thread that calls into the toolkit gets data of the toolkit's own that lives as long as
// the thread, and this one lives as long as the process.
int uiPipe[2] = {-1, -1};
// Read by the thread that hears the stop signals and by the toolkit's messages on the UI thread;
// changed under windowLock, which the UI thread never holds while it stops.
std::mutex windowLock;
CVastrodeDlg* stoppingWindow = nullptr;
std::atomic<int> statusAfterTheWindow{0};
QtMessageHandler toolkitHandler = nullptr;

// Interrupts whatever the thread was doing, so it leaves errno as it found it. The writing end does
// not block: with signals coming faster than they are read, the bytes already there are enough.
void OnStopSignal(int) {
  const int savedErrno = errno;
  char byte = 1;
  [[maybe_unused]] ssize_t written = write(signalPipe[1], &byte, 1);
  errno = savedErrno;
}

// A thread of its own hears the stop signals, so that one is heard while the UI thread is caught in
// a display that stopped answering: the stop begins from here and does its work without it, and
// the UI thread is asked to do its part and end the event loop.
void HearStopSignals() {
  for (;;) {
    char bytes[64];
    const ssize_t got = read(signalPipe[0], bytes, sizeof bytes);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    std::lock_guard<std::mutex> guard(windowLock);
    CVastrodeDlg* window = stoppingWindow;
    if (window == nullptr) std::_Exit(statusAfterTheWindow);
    // The stop has run: what follows (the end of the event loop, the windows taken down) holds
    // nothing worth waiting for.
    if (window->Stopping().Told()) std::_Exit(window->Stopping().Status());
    // A signal while the stop runs joins it.
    if (!window->Stopping().Begin(0)) continue;
    const char byte = 1;
    [[maybe_unused]] ssize_t written = write(uiPipe[1], &byte, 1);
  }
}

// The UI thread's part of a stop begun by a signal, and the end of the event loop.
void ExitOnUiThread() {
  char bytes[64];
  while (read(uiPipe[0], bytes, sizeof bytes) > 0) {
  }
  CVastrodeDlg* window = nullptr;
  {
    std::lock_guard<std::mutex> guard(windowLock);
    window = stoppingWindow;
  }
  // The window is destroyed on this thread only.
  if (window != nullptr) window->Exit(0);
}

void RouteStopSignals() {
  // The ends close on exec, so that the browser or mail program that a link starts does not
  // inherit them.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, uiPipe) != 0) return;
  fcntl(signalPipe[1], F_SETFL, fcntl(signalPipe[1], F_GETFL) | O_NONBLOCK);
  fcntl(uiPipe[0], F_SETFL, fcntl(uiPipe[0], F_GETFL) | O_NONBLOCK);
  auto* notifier = new QSocketNotifier(uiPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, ExitOnUiThread);
  std::thread(HearStopSignals).detach();
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) sigaction(signalNumber, &action, nullptr);
}

// When its connection to the display breaks (the X server ended: a logout, the end of a plain X
// session), the toolkit says so on the UI thread and ends the process with exit(1) straight away,
// past the event loop. Its words are the only warning that comes: the stop runs on hearing them,
// or is waited for when it runs already, and the process ends without the display, with the status
// of whichever ending came first.
void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  toolkitHandler(type, context, message);
  if (type != QtWarningMsg || !message.startsWith(QLatin1String("The X11 connection broke"))) return;
  CVastrodeDlg* window = nullptr;
  {
    std::lock_guard<std::mutex> guard(windowLock);
    window = stoppingWindow;
  }
  // The window is destroyed on this thread only: it outlives the stop run here.
  if (window == nullptr) std::_Exit(statusAfterTheWindow);
  std::_Exit(window->Stopping().RunOnUiThread(1, false));
}

void OnBrokenPipe(int) {}

}  // namespace

void RouteEndings() {
  // A write to a peer that went away (the display, the session bus) fails instead of ending the
  // process past the stop. A handler that does nothing, not SIG_IGN: the browser or mail program
  // that a link starts must not inherit the signal ignored.
  struct sigaction ignore {};
  ignore.sa_handler = OnBrokenPipe;
  sigemptyset(&ignore.sa_mask);
  ignore.sa_flags = SA_RESTART;
  sigaction(SIGPIPE, &ignore, nullptr);
  RouteStopSignals();
  toolkitHandler = qInstallMessageHandler(OnToolkitMessage);
}

void SetStoppingWindow(CVastrodeDlg* window) {
  std::lock_guard<std::mutex> guard(windowLock);
  stoppingWindow = window;
}

void StoppingWindowGone(int status) {
  std::lock_guard<std::mutex> guard(windowLock);
  statusAfterTheWindow = status;
  stoppingWindow = nullptr;
}
