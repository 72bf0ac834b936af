#pragma once
// The modal popups: the about box, the prompt, and the player of a temporary-array example. They
// share the painted caption band with a title and a close button at its right end.
#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "ui/caption_drag.h"
#include "ui/image_ex.h"

class CCustomButton;
class QLabel;

// A frameless dialog with a painted caption band: dragging the band moves the window, releasing
// the mouse on the close button closes it.
class CCustomBaseDialog : public QDialog {
 public:
  CCustomBaseDialog(QWidget* parent, int captionHeight, QSize sizeInDialogUnits);

  int captionHeight;
  QString captionTitle;
  QColor backgroundColour{107, 107, 107};
  int closeButtonWidth;
  bool closeNormal = true;
  int closeCellX = 0;  // the sprite cell shown: 0 normal, 90 pressed, 180 hover

  bool OnCloseButton(QPoint point) const;
  bool InDragArea(QPoint point) const;

 protected:
  // Fills the body, paints the band, its title and the close button.
  void DrawCaption(QPainter& painter);
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void SetCloseCell(int cellX);

  QImage closeButtonImage;
  int clientWidth;
  CCaptionDrag captionDrag;
};

class CAboutDlg : public CCustomBaseDialog {
 public:
  CAboutDlg(QWidget* parent, int captionHeight);
  CCustomButton* okButton;
};

class CPromptDialog : public CCustomBaseDialog {
 public:
  // The last argument is not used; callers pass 0.
  CPromptDialog(const std::wstring& title, const std::wstring& message, int captionHeight, int unused,
                QWidget* parent = nullptr);
  QLabel* titleStatic;
  QLabel* messageStatic;
  CCustomButton* okButton;
};

// Shows a prompt modally. Tests replace the way it is shown to see what was asked.
using PromptRunner = std::function<void(const std::wstring& title, const std::wstring& message, int captionHeight)>;
void ShowPrompt(QWidget* parent, const std::wstring& title, const std::wstring& message, int captionHeight);
void SetPromptRunner(PromptRunner runner);
// Opens a link's address; when nothing opens it, a prompt over `from`'s window says so and shows
// the address, which can be selected and copied there.
void OpenLinkOrTell(QWidget* from, int captionHeight, const std::wstring& address);

// Plays one animation of how a temporary array fills, centred below the band in an orange frame.
class CTempArrayExampleDialog : public CCustomBaseDialog {
 public:
  CTempArrayExampleDialog(QWidget* parent, int captionHeight);
  // Loads the picture afresh and lays it out; Open does this and runs the dialog modally.
  void Prepare();
  void Open();
  QString gifPath;
  const ImageEx* Picture() const { return picture.get(); }
  QRect PictureRect() const { return QRect(pictureLeft, pictureTop, pictureWidth, pictureHeight); }
  int frameWidth = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void done(int result) override;

 private:
  std::unique_ptr<ImageEx> picture;
  int pictureWidth = 0, pictureHeight = 0, pictureLeft = 0, pictureTop = 0;
};
