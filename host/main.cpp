// The resident program: one copy per user, a window that lives in the tray, and the clipboard
// traffic on worker threads until Exit, a stop signal or the end of the display ends it, each
// through the window's one stop.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "host/endings.h"
#include "host/main_window.h"
#include "platform/qt/single_instance.h"
#include "ui/language.h"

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

  RouteEndings(&app);
  int status = 0;
  {
    CVastrodeDlg window(background);
    QObject::connect(&instance, &vx::CSingleInstance::restoreRequested, &window, &CVastrodeDlg::ShowFromTray);
    if (!background) window.show();
    SetStoppingWindow(&window);
    status = app.exec();
    SetStoppingWindow(nullptr);
    // Whatever ended the loop, the stop has run before the processor and the database go.
    window.Stop();
    if (!window.WorkStopped()) {
      // Something still runs: leave without tearing down what it uses. The database is left to its
      // journal, which keeps it whole.
      std::_Exit(status);
    }
  }
  return status;
}
