#pragma once
// The ten pages of the main window's tab control. Each page is built from one table of controls
// (kind, place and size in dialog units, text, font); the pages only display, except the General
// page's settings, the Examples page's Previous and Next and the Arrays page's example buttons.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/dialog_units.h"
#include "ui/image_ex.h"
#include "ui/popups.h"

class CArrayStore;
class CCustomButton;
class CCustomEdit;
class QCheckBox;
class QLineEdit;
class QTextEdit;

enum class ControlKind {
  kLabel,         // static text, black on the page
  kFramedEdit,    // framed read-only text box that wraps its lines
  kFramedEditRow, // framed read-only text box that scrolls sideways instead
  kHiddenEdit,    // a text box kept out of sight
  kRichEdit,      // formatted read-only text that wraps
  kRichEditRow,   // formatted read-only text that scrolls sideways
  kLinkEdit,      // formatted read-only text whose web addresses open when clicked
  kButton,        // three-colour push button
};

struct ControlRow {
  int id;
  ControlKind kind;
  int x, y, width, height;  // dialog units
  std::wstring (*getter)() = nullptr;  // the text of a text box
  const wchar_t* text = nullptr;       // the text of a label or button
  const char* face = nullptr;          // null: the dialog font
  double points = 8;
  int richTwips = 0, titleTwips = 0;   // rich text: body size, and the size of its bold second line
};

// A page text as its box shows it: line feeds, and no line end after the last line, which would
// give the box an empty last line (and scroll bars for it).
QString BoxText(const std::wstring& text);

// Fills a rich text box: "Courier New" of the body size in light grey on the background, and its
// second line (the title) bold at the title size when one is given.
void FormatRichText(QTextEdit* edit, const QString& text, int bodyTwips, int titleTwips, QColor background);

class CPageShell : public QWidget {
 public:
  CPageShell(const char* objectName, int widthDialogUnits, int heightDialogUnits);
  // Builds the page's controls; called once, in tab order, after the page joined the tab control.
  virtual void OnInitDialog(int captionHeight);
  QWidget* Control(int id) const;
  // The text a control shows, with the engine's "\r\n" line ends.
  std::wstring ControlText(int id) const;

 protected:
  virtual std::vector<ControlRow> Rows() const { return {}; }
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QWidget* Build(const ControlRow& row);

  int captionHeight = 0;
  QColor pageColour{135, 143, 154};
  QColor textBoxBackground{40, 40, 40};
  std::map<int, QWidget*> controls;
};

class CSettingsDialog : public CPageShell {
 public:
  // store: where the tab width is read once and written in the background; none keeps it in the page.
  explicit CSettingsDialog(CArrayStore* store);
  void OnInitDialog(int captionHeight) override;

  // The tab width as last taken from its edit.
  std::wstring tabWidthText;
  QWidget* TabWidthEdit();
  // Checks or clears the box without acting on it (the main window's start-up check).
  void SetAutoStartChecked(bool checked);
  bool IsAutoStartChecked() const;
  // What a click on the box (or on its painted label) does: write or remove the autostart entry.
  void OnAutoStartClicked();
  // Refuses a width above 16; any other that is not empty is stored once typing pauses.
  void OnTabWidthChange();
  // Stores a width that is not empty; an empty one is prompted for unless promptWhenEmpty is false
  // (the focus left with the window or for a menu).
  void OnTabWidthKillFocus(bool promptWhenEmpty = true);
  // Stores at once a width typed and not stored yet: a way out of the page or of the program.
  void StorePendingTabWidth();
  // Paints the background picture, the diagram and the box's label into the page's bitmap.
  void RenderBackground();
  const QImage& BackgroundBitmap() const { return backgroundBitmap; }
  int labelWidth = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateData();
  void StoreTabWidth();
  // Runs while a typed width waits for typing to pause.
  QTimer typingPause;
  CArrayStore* store;
  QCheckBox* autoStartCheckBox = nullptr;
  QLineEdit* tabWidthEdit = nullptr;
  CCustomEdit* usageEdit = nullptr;
  QTextEdit* introRichEdit = nullptr;
  QRect diagramRect;
  QImage howItWorksImage, settingsBackgroundImage, backgroundBitmap;
  QTimer renderTimer;
  bool prompting = false;
};

class CQuickStart1Dialog : public CPageShell {
 public:
  CQuickStart1Dialog();

 protected:
  std::vector<ControlRow> Rows() const override;
};

class CQuickStart2Dialog : public CPageShell {
 public:
  CQuickStart2Dialog();

 protected:
  std::vector<ControlRow> Rows() const override;
};

class CExampleDialog : public CPageShell {
 public:
  CExampleDialog();
  ~CExampleDialog() override;
  void OnInitDialog(int captionHeight) override;
  // The page's animation holds while the window is minimized or hidden.
  void PauseAnimation();
  void ResumeAnimation();
  void OnPrevious();
  void OnNext();
  int ExampleCount() const { return exampleCount; }
  int ExampleIndex() const { return exampleIndex; }
  const ImageEx* Picture() const { return picture.get(); }
  QRect PictureRect() const { return QRect(pictureLeft, pictureTop, pictureWidth, pictureHeight); }
  int frameWidth = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void LoadPicture();
  QString exampleFolder;
  int exampleCount = 0, exampleIndex = 0;
  std::unique_ptr<ImageEx> picture;
  int pictureWidth = 0, pictureHeight = 0, pictureLeft = 0, pictureTop = 0;
};

class CCommandDialog : public CPageShell {
 public:
  CCommandDialog();

 protected:
  std::vector<ControlRow> Rows() const override;
};

class CStringTypeDialog : public CPageShell {
 public:
  CStringTypeDialog();

 protected:
  std::vector<ControlRow> Rows() const override;
};

class CKeyWordDialog : public CPageShell {
 public:
  CKeyWordDialog();

 protected:
  std::vector<ControlRow> Rows() const override;
};

class COperationDialog : public CPageShell {
 public:
  COperationDialog();

 protected:
  std::vector<ControlRow> Rows() const override;
};

class CArrayDialog : public CPageShell {
 public:
  CArrayDialog();
  void OnInitDialog(int captionHeight) override;
  // The animation file of each example button, below the program's folder.
  QString ExamplePath(const wchar_t* file) const;
  CTempArrayExampleDialog* ExamplePopup() { return tempArrayExampleDialog.get(); }

 protected:
  std::vector<ControlRow> Rows() const override;

 private:
  QString moduleFolder;
  std::unique_ptr<CTempArrayExampleDialog> tempArrayExampleDialog;
};

class CHelpDialog : public CPageShell {
 public:
  CHelpDialog();
  void OnInitDialog(int captionHeight) override;

 protected:
  std::vector<ControlRow> Rows() const override;
};
