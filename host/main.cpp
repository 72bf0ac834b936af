// The resident program: one copy per user, a window that lives in the tray, and the clipboard
// traffic on worker threads until Exit (or SIGTERM, SIGINT, SIGHUP) ends it.
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "host/main_window.h"
#include "platform/qt/single_instance.h"
#include "ui/language.h"

namespace {

int signalPipe[2] = {-1, -1};
// The window whose Exit a stop signal runs; before there is one, a signal only ends the loop.
CVastrodeDlg* running = nullptr;

// Interrupts whatever the thread was doing, so it leaves errno as it found it. The socket does not
// block: with signals coming faster than they are read, the bytes already there are enough.
void OnStopSignal(int) {
  const int savedErrno = errno;
  char byte = 1;
  [[maybe_unused]] ssize_t written = write(signalPipe[1], &byte, 1);
  errno = savedErrno;
}

// A stop signal (a session logout, kill, Ctrl+C) runs Exit, so that the same bounded, orderly
// shutdown runs. The socket's ends close on exec, so the browser or mail program that a
// link starts does not inherit them.
void RouteStopSignalsToExit(QObject* parent) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, parent);
  QObject::connect(notifier, &QSocketNotifier::activated, parent, [] {
    char bytes[64];
    while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    if (running != nullptr) {
      running->Exit();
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

}  // namespace

int main(int argc, char* argv[]) {
  ChooseLanguage();
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);

  vx::CSingleInstance instance;
  switch (instance.Claim()) {
    case vx::CSingleInstance::Outcome::kAnotherRuns:
      return 0;
    case vx::CSingleInstance::Outcome::kNoLock:
      QMessageBox::warning(nullptr, QString(), QStringLiteral("Create Mutex Error"));
      break;
    case vx::CSingleInstance::Outcome::kFirst:
      break;
  }

  // Only the exact second argument "/background" is the switch.
  const QStringList arguments = QCoreApplication::arguments();
  const bool background = arguments.size() >= 2 && arguments[1] == QStringLiteral("/background");

  RouteStopSignalsToExit(&app);
  {
    CVastrodeDlg window(background);
    QObject::connect(&instance, &vx::CSingleInstance::restoreRequested, &window, &CVastrodeDlg::ShowFromTray);
    if (!background) window.show();
    running = &window;
    app.exec();
    running = nullptr;
    // A command, a plain copy or a save that is still running must end before its processor and
    // the database connections go away.
    if (!window.FinishWork()) {
      // Something still runs: leave without tearing down what it uses. The database is left to its
      // journal, which keeps it whole.
      std::_Exit(0);
    }
  }
  return 0;
}
