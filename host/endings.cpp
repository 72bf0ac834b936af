#include "host/endings.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "host/main_window.h"

namespace {

int signalPipe[2] = {-1, -1};
std::atomic<CVastrodeDlg*> stoppingWindow{nullptr};
QtMessageHandler toolkitHandler = nullptr;

// Interrupts whatever the thread was doing, so it leaves errno as it found it. The socket does not
// block: with signals coming faster than they are read, the bytes already there are enough.
void OnStopSignal(int) {
  const int savedErrno = errno;
  char byte = 1;
  [[maybe_unused]] ssize_t written = write(signalPipe[1], &byte, 1);
  errno = savedErrno;
}

// A stop signal runs Exit, on the UI thread. The socket's ends close on exec, so the browser or
// mail program that a link starts does not inherit them.
void RouteStopSignals(QObject* parent) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, parent);
  QObject::connect(notifier, &QSocketNotifier::activated, parent, [] {
    char bytes[64];
    while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    if (CVastrodeDlg* window = stoppingWindow.load()) {
      window->Exit();
    } else {
      QCoreApplication::exit(0);
    }
  });
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) sigaction(signalNumber, &action, nullptr);
}

// When its connection to the display breaks (the X server ended: a logout, the end of a plain X
// session), the toolkit says so and ends the process with exit(1) straight away, past the event
// loop. Its words are the only warning that comes: the stop runs on hearing them, without the
// display, and the process then ends as the toolkit would have ended it.
void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  toolkitHandler(type, context, message);
  if (type != QtWarningMsg || !message.startsWith(QLatin1String("The X11 connection broke"))) return;
  if (CVastrodeDlg* window = stoppingWindow.exchange(nullptr)) {
    window->Stop(false);
    std::_Exit(1);
  }
}

void OnBrokenPipe(int) {}

}  // namespace

void RouteEndings(QObject* parent) {
  // A write to a peer that went away (the display, the session bus) fails instead of ending the
  // process past the stop. A handler that does nothing, not SIG_IGN: the browser or mail program
  // that a link starts must not inherit the signal ignored.
  struct sigaction ignore {};
  ignore.sa_handler = OnBrokenPipe;
  sigemptyset(&ignore.sa_mask);
  ignore.sa_flags = SA_RESTART;
  sigaction(SIGPIPE, &ignore, nullptr);
  RouteStopSignals(parent);
  toolkitHandler = qInstallMessageHandler(OnToolkitMessage);
}

void SetStoppingWindow(CVastrodeDlg* window) { stoppingWindow = window; }
