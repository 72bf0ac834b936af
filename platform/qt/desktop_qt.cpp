#include "platform/qt/desktop_qt.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <future>
#include <memory>
#include <set>
#include <thread>

#include "platform/desktop.h"

namespace vx {

int UserDefaultLanguageId() { return LanguageIdFromLocaleName(QLocale::system().name().toStdString()); }

namespace {

// The openers still running. A handler may run as long as the program it started (a browser that
// was not running yet): one still running when the program ends is left to run, not ended with it.
std::set<QProcess*>& RunningOpeners() {
  static std::set<QProcess*> running;
  return running;
}

}  // namespace

void OpenLink(const std::wstring& address, std::function<void()> failed) {
  const QString text = QString::fromStdWString(address);
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    // The toolkit looks for a browser of its own; it says at once when it finds none.
    if (!QDesktopServices::openUrl(QUrl(text)) && failed) QTimer::singleShot(0, failed);
    return;
  }
  auto* process = new QProcess;
  RunningOpeners().insert(process);
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  auto ended = [process, failed](bool opened) {
    RunningOpeners().erase(process);
    process->deleteLater();
    if (!opened && failed) failed();
  };
  QObject::connect(process, &QProcess::finished, process, [ended](int code, QProcess::ExitStatus status) {
    ended(status == QProcess::NormalExit && code == 0);
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [ended](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) ended(false);
  });
  process->start(opener, {text});
}

std::wstring ProgramFolder() { return QCoreApplication::applicationDirPath().toStdWString(); }

std::vector<std::wstring> CommandLineArguments() {
  std::vector<std::wstring> arguments;
  for (const QString& argument : QCoreApplication::arguments()) arguments.push_back(argument.toStdWString());
  return arguments;
}

bool SyncDisplay(std::chrono::milliseconds bound) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  // Elsewhere the windows are drawn without a connection of the program's own to wait on.
  if (x11 == nullptr) return true;
  xcb_connection_t* connection = x11->connection();
  if (connection == nullptr || xcb_connection_has_error(connection)) return false;
  // One round trip: the requests before it are sent and done once its answer comes. Asked on a
  // thread of its own, which a display that never answers keeps for good; the process ends soon
  // after, and nothing waits on the connection again.
  auto answered = std::make_shared<std::promise<bool>>();
  std::future<bool> answer = answered->get_future();
  std::thread([connection, answered] {
    xcb_generic_error_t* error = nullptr;
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), &error));
    const bool ok = error == nullptr && !xcb_connection_has_error(connection);
    std::free(error);
    answered->set_value(ok);
  }).detach();
  return answer.wait_for(bound) == std::future_status::ready && answer.get();
}

}  // namespace vx
