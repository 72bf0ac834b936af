/*
 * Builds one icon holding several sizes, from PNG files in Qt's resources.
 */
#include "ui/program_icon.h"

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48}) icon.addFile(QStringLiteral(":/images/icon-%1.png").arg(size));
  icon.addFile(QStringLiteral(":/images/icon.png"));
  return icon;
}
