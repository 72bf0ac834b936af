#include "platform/qt/desktop_qt.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <set>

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

}  // namespace vx
