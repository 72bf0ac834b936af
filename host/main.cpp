// The resident program: one copy per user, a window that lives in the tray, and the clipboard
// traffic on worker threads until Exit, a stop signal or the end of the display ends it, each
// through the window's one stop.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "arrays/array_database.h"
#include "host/core/command_line.h"
#include "host/endings.h"
#include "host/main_window.h"
#include "platform/qt/single_instance.h"
#include "ui/language.h"

namespace {

std::string UsageText() {
  const std::filesystem::path dataHome = DefaultDataHome();
  return vx::Usage(dataHome.empty() ? dataHome : dataHome / "Vastrode" / "Vastrode.db");
}

}  // namespace

int main(int argc, char* argv[]) {
  // Help needs no display: it is answered before the toolkit starts.
  if (vx::AsksForHelp(std::vector<std::string>(argv, argv + argc))) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  ChooseLanguage();
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);

  // What the toolkit left of the command line once it took its own options.
  std::vector<std::string> arguments;
  for (const QString& argument : QCoreApplication::arguments()) arguments.push_back(argument.toLocal8Bit().toStdString());
  const vx::StartRequest request = vx::ReadStartRequest(arguments);
  if (request.action == vx::StartRequest::Action::kRefuse) {
    std::fprintf(stderr, "vastrode: unknown option '%s'\n%s", request.refused.c_str(), UsageText().c_str());
    return 2;
  }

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

  RouteEndings(&app);
  int status = 0;
  {
    CVastrodeDlg window(request.background);
    QObject::connect(&instance, &vx::CSingleInstance::restoreRequested, &window, &CVastrodeDlg::ShowFromTray);
    if (!request.background) window.show();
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
