#pragma once
// The ten pages of the main window's tab control. For now each is an empty page of its own class
// with the page colour; the help, tutorial and settings contents grow into these classes.
#include <QWidget>
#include <string>

class CPageShell : public QWidget {
 public:
  CPageShell(const char* objectName, int widthDialogUnits, int heightDialogUnits);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class CSettingsDialog : public CPageShell {
 public:
  CSettingsDialog();
  // The tab width as last taken from its edit (default 4).
  std::wstring tabWidthText = L"4";
  // Whether the start-at-log-on box is checked.
  bool autoStartChecked = false;
  // The tab-width edit, which gets the focus after the empty-width prompt.
  QWidget* TabWidthEdit() { return this; }
};

class CQuickStart1Dialog : public CPageShell {
 public:
  CQuickStart1Dialog();
};
class CQuickStart2Dialog : public CPageShell {
 public:
  CQuickStart2Dialog();
};
class CExampleDialog : public CPageShell {
 public:
  CExampleDialog();
  // The page's animation stops drawing while the window is minimized or hidden.
  void PauseAnimation() {}
  void ResumeAnimation() {}
};
class CCommandDialog : public CPageShell {
 public:
  CCommandDialog();
};
class CStringTypeDialog : public CPageShell {
 public:
  CStringTypeDialog();
};
class CKeyWordDialog : public CPageShell {
 public:
  CKeyWordDialog();
};
class COperationDialog : public CPageShell {
 public:
  COperationDialog();
};
class CArrayDialog : public CPageShell {
 public:
  CArrayDialog();
};
class CHelpDialog : public CPageShell {
 public:
  CHelpDialog();
};

// Dialog units of the pages' 8-point font at 96 dots per inch.
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);
