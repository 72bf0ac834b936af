#include "platform/qt/desktop_qt.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QUrl>

#include "platform/desktop.h"

namespace vx {

int UserDefaultLanguageId() { return LanguageIdFromLocaleName(QLocale::system().name().toStdString()); }

void OpenLink(const std::wstring& address) { QDesktopServices::openUrl(QUrl(QString::fromStdWString(address))); }

std::wstring ProgramFolder() { return QCoreApplication::applicationDirPath().toStdWString(); }

std::vector<std::wstring> CommandLineArguments() {
  std::vector<std::wstring> arguments;
  for (const QString& argument : QCoreApplication::arguments()) arguments.push_back(argument.toStdWString());
  return arguments;
}

}  // namespace vx
