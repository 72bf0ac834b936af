#include "ui/pages.h"

#include <QPainter>
#include <cmath>

int DialogUnitsToPixelsX(int units) { return static_cast<int>(std::lround(units * 6 / 4.0)); }
int DialogUnitsToPixelsY(int units) { return static_cast<int>(std::lround(units * 13 / 8.0)); }

CPageShell::CPageShell(const char* objectName, int widthDialogUnits, int heightDialogUnits) {
  setObjectName(objectName);
  resize(DialogUnitsToPixelsX(widthDialogUnits), DialogUnitsToPixelsY(heightDialogUnits));
}

void CPageShell::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(135, 143, 154));
}

CSettingsDialog::CSettingsDialog() : CPageShell("settingsPage", 690, 379) {}
CQuickStart1Dialog::CQuickStart1Dialog() : CPageShell("quickStart1Page", 690, 385) {}
CQuickStart2Dialog::CQuickStart2Dialog() : CPageShell("quickStart2Page", 690, 385) {}
CExampleDialog::CExampleDialog() : CPageShell("examplePage", 690, 385) {}
CCommandDialog::CCommandDialog() : CPageShell("commandPage", 690, 385) {}
CStringTypeDialog::CStringTypeDialog() : CPageShell("stringTypePage", 690, 385) {}
CKeyWordDialog::CKeyWordDialog() : CPageShell("keyWordPage", 690, 385) {}
COperationDialog::COperationDialog() : CPageShell("operationPage", 690, 385) {}
CArrayDialog::CArrayDialog() : CPageShell("arrayPage", 690, 385) {}
CHelpDialog::CHelpDialog() : CPageShell("helpPage", 690, 385) {}
