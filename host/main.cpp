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
#include "host/no_display.h"
#include "platform/qt/single_instance.h"
#include "ui/language.h"

namespace {

std::string UsageText() {
  const std::filesystem::path dataHome = DefaultDataHome();
  return vx::Usage(dataHome.empty() ? dataHome : dataHome / "Vastrode" / "Vastrode.db");
}

// A start while another copy is ending waits for it to go: at most as long as an ending takes, and
// a second more.
constexpr std::chrono::milliseconds kEndingWait = vx::COneStop::Times().whole + std::chrono::seconds(1);

}  // namespace

int main(int argc, char* argv[]) {
  // Help and a refused option need no display: they are answered before the toolkit starts.
  const vx::StartRequest request = vx::ReadStartRequest(std::vector<std::string>(argv, argv + argc));
  switch (request.action) {
    case vx::StartRequest::Action::kHelp:
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    case vx::StartRequest::Action::kRefuse:
      if (request.lacksValue) {
        std::fprintf(stderr, "vastrode: option '%s' needs a value\n%s", request.refused.c_str(), UsageText().c_str());
      } else {
        std::fprintf(stderr, "vastrode: unknown option '%s'\n%s", request.refused.c_str(), UsageText().c_str());
      }
      return 2;
    case vx::StartRequest::Action::kRun:
      break;
  }
  ChooseLanguage();
  HoldToolkitMessagesUntilTheDisplayOpens(request.display);
  QApplication app(argc, argv);
  ReleaseToolkitMessages();
  app.setQuitOnLastWindowClosed(false);

  vx::CSingleInstance instance;
  switch (instance.Claim(kEndingWait)) {
    case vx::CSingleInstance::Outcome::kAnotherRuns:
      return 0;
    case vx::CSingleInstance::Outcome::kNoLock:
      QMessageBox::warning(nullptr, QString(), QStringLiteral("Create Mutex Error"));
      break;
    case vx::CSingleInstance::Outcome::kFirst:
      break;
  }

  RouteEndings();
  int status = 0;
  {
    CVastrodeDlg window(request.background);
    QObject::connect(&instance, &vx::CSingleInstance::restoreRequested, &window, &CVastrodeDlg::ShowFromTray);
    window.AlsoAtTheStop([&instance] { instance.GiveWay(); });
    if (!request.background) window.show();
    SetStoppingWindow(&window);
    status = app.exec();
    // Whatever ended the loop, the stop has run before the processor and the database go; its
    // first ending's status is the process's.
    status = window.Stopping().RunOnUiThread(status, true);
    StoppingWindowGone(status);
    // Something still runs, or the display no longer answers: leave without tearing down what
    // waits on them. The database is left to its journal, which keeps it whole.
    if (!window.Stopping().WorkStopped() || !window.Stopping().DisplayAnswered()) std::_Exit(status);
  }
  return status;
}
