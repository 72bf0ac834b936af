#include "ui/popups.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "platform/qt/desktop_qt.h"
#include "platform/qt/window_hints.h"
#include "ui/custom_controls.h"
#include "ui/dialog_units.h"
#include "ui/window_place.h"

namespace {

constexpr int kCellWidth = 90, kCellHeight = 60;
const QColor kBandColour(54, 78, 111);
const QColor kTitleColour(0xDC, 0xDC, 0xDC);
const QColor kOrange(233, 150, 34);
const std::wstring kLinkNotOpened = L"No program could open the link. Copy its address from here:\n";

PromptRunner& Runner() {
  static PromptRunner runner;
  return runner;
}

QFont PointFont(const char* face, double points) {
  QFont font(QString::fromLatin1(face));
  font.setPointSizeF(points);
  return font;
}

CCustomButton* MakeOkButton(QDialog* dialog, QRect rect) {
  auto* button = new CCustomButton(dialog);
  button->setGeometry(rect);
  button->SetButtonText(QStringLiteral("OK"));
  QObject::connect(button, &QAbstractButton::clicked, dialog, &QDialog::accept);
  return button;
}

}  // namespace

CCustomBaseDialog::CCustomBaseDialog(QWidget* parent, int height, QSize sizeInDialogUnits)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      captionHeight(height),
      closeButtonWidth(int(height / 60.0 * 90)) {
  // Modal to the main window, as a dialog disables its owner; the tray icon and its menu stay
  // usable, so Exit still reaches the program while a popup is open.
  setWindowModality(Qt::WindowModal);
  setMouseTracking(true);
  setFixedSize(DialogUnitsToPixelsX(sizeInDialogUnits.width()), DialogUnitsToPixelsY(sizeInDialogUnits.height()));
  clientWidth = width();
  LoadImageFromResource(QStringLiteral("close.png"), closeButtonImage);
  KeepCaptionOnScreen(this, captionHeight, closeButtonWidth);
}

bool CCustomBaseDialog::OnCloseButton(QPoint p) const {
  return clientWidth - closeButtonWidth < p.x() && p.x() < clientWidth && 0 < p.y() && p.y() < captionHeight;
}

bool CCustomBaseDialog::InDragArea(QPoint p) const {
  return 0 < p.x() && p.x() < clientWidth - closeButtonWidth && 0 < p.y() && p.y() < captionHeight;
}

void CCustomBaseDialog::DrawCaption(QPainter& painter) {
  painter.fillRect(rect(), backgroundColour);
  painter.fillRect(QRect(0, 0, width(), captionHeight), kBandColour);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont titleFont(QStringLiteral("Helvetica"));
  titleFont.setPixelSize(std::max(1, (captionHeight * 10) / 20));
  painter.setFont(titleFont);
  painter.setPen(kTitleColour);
  const int origin = (captionHeight * 5) / 20;
  painter.drawText(QPoint(origin, origin + painter.fontMetrics().ascent()), captionTitle);
  if (!closeButtonImage.isNull()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(clientWidth - closeButtonWidth, 0, closeButtonWidth, captionHeight), closeButtonImage,
                      QRect(closeCellX, 0, kCellWidth, kCellHeight));
  }
}

void CCustomBaseDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawCaption(painter);
}

void CCustomBaseDialog::SetCloseCell(int cellX) {
  closeCellX = cellX;
  closeNormal = cellX == 0;
  update(QRect(clientWidth - closeButtonWidth, 0, closeButtonWidth, captionHeight));
}

void CCustomBaseDialog::mouseMoveEvent(QMouseEvent* event) {
  captionDrag.Move(*this, *event);
  const QPoint p = event->position().toPoint();
  if (OnCloseButton(p)) {
    if (closeNormal) SetCloseCell(2 * kCellWidth);
  } else if (!closeNormal) {
    SetCloseCell(0);
  }
  QDialog::mouseMoveEvent(event);
}

void CCustomBaseDialog::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  captionDrag.Press(*event, InDragArea(p));
  if (event->button() == Qt::LeftButton && OnCloseButton(p)) SetCloseCell(kCellWidth);
  QDialog::mousePressEvent(event);
}

void CCustomBaseDialog::mouseReleaseEvent(QMouseEvent* event) {
  captionDrag.Release();
  if (event->button() == Qt::LeftButton && OnCloseButton(event->position().toPoint())) {
    reject();
    return;
  }
  QDialog::mouseReleaseEvent(event);
}

void CCustomBaseDialog::keyPressEvent(QKeyEvent* event) {
  // Enter presses OK, as the default button of a dialog does; Esc closes as the close button does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CCustomBaseDialog::showEvent(QShowEvent* event) {
  // Task switchers and window lists name the popup as its band does.
  setWindowTitle(captionTitle);
  // The main window's taskbar entry stands for its popups too: some taskbars list a window that is
  // transient for another as a window of its own.
  if (!event->spontaneous()) vx::SkipTaskbar(this);
  QDialog::showEvent(event);
}

void CCustomBaseDialog::leaveEvent(QEvent* event) {
  if (!closeNormal) SetCloseCell(0);
  QDialog::leaveEvent(event);
}

CAboutDlg::CAboutDlg(QWidget* parent, int height) : CCustomBaseDialog(parent, height, QSize(298, 126)) {
  captionTitle = QStringLiteral("About Vastrode");
  auto* icon = new QLabel(this);
  icon->setGeometry(DialogRect(14, 36, 20, 20));
  // Scaled to the screen's pixels, not to the logical size and then blown up by display scaling.
  const qreal ratio = icon->devicePixelRatioF();
  QPixmap picture = QPixmap(QStringLiteral(":/images/icon.png"))
                        .scaled(icon->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  picture.setDevicePixelRatio(ratio);
  icon->setPixmap(picture);
  auto* version = new QLabel(QStringLiteral("Vastrode, Version 1.1.3"), this);
  version->setObjectName(QStringLiteral("versionLine"));
  version->setGeometry(DialogRect(44, 44, 114, 8).adjusted(0, -2, 40, 2));
  version->setStyleSheet(QStringLiteral("color: rgb(233,150,34); background: transparent;"));
  okButton = MakeOkButton(this, DialogRect(241, 106, 50, 14));
}

CPromptDialog::CPromptDialog(const std::wstring& title, const std::wstring& message, int height, int,
                             QWidget* parent)
    : CCustomBaseDialog(parent, height, QSize(311, 136)) {
  captionTitle = QStringLiteral("Prompt");
  backgroundColour = QColor(97, 97, 97);
  auto makeStatic = [this](const std::wstring& text, QRect rect, QFont font) {
    auto* label = new QLabel(QString::fromStdWString(text), this);
    label->setGeometry(rect);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, kOrange);
    label->setPalette(colours);
    return label;
  };
  titleStatic = makeStatic(title, DialogRect(16, 33, 278, 19), PointFont("Courier New", 15));
  messageStatic = makeStatic(message, DialogRect(16, 54, 278, 53), PointFont("Courier New", 11));
  // What a prompt says can be copied (the address of a link that nothing opened): it has the
  // keyboard, so Ctrl+A and Ctrl+C take all of it, and Enter still reaches the dialog.
  messageStatic->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  messageStatic->setFocusPolicy(Qt::StrongFocus);
  messageStatic->setFocus();
  okButton = MakeOkButton(this, DialogRect(252, 113, 50, 14));
}

void SetPromptRunner(PromptRunner runner) { Runner() = std::move(runner); }

void ShowPrompt(QWidget* parent, const std::wstring& title, const std::wstring& message, int captionHeight) {
  if (Runner()) {
    Runner()(title, message, captionHeight);
    return;
  }
  CPromptDialog prompt(title, message, captionHeight, 0, parent ? parent->window() : nullptr);
  prompt.exec();
}

void OpenLinkOrTell(QWidget* from, int captionHeight, const std::wstring& address) {
  // The answer may come after the window that asked is gone.
  QPointer<QWidget> owner(from);
  vx::OpenLink(address, [owner, captionHeight, address] {
    ShowPrompt(owner.data(), L"", kLinkNotOpened + address, captionHeight);
  });
}

CTempArrayExampleDialog::CTempArrayExampleDialog(QWidget* parent, int height)
    : CCustomBaseDialog(parent, height, QSize(453, 294)) {
  captionTitle = QStringLiteral("Example");
}

void CTempArrayExampleDialog::Prepare() {
  picture = std::make_unique<ImageEx>(gifPath);
  closeNormal = true;
  closeCellX = 0;
  const int clientRight = width(), clientBottom = height();
  pictureHeight = picture->Height();
  pictureWidth = picture->Width();
  if (picture->Height() > 0) {
    pictureHeight = int((clientBottom - captionHeight) * 0.8);
    pictureWidth = int(pictureHeight * (double(picture->Width()) / picture->Height()));
  }
  pictureLeft = (clientRight - pictureWidth) / 2;
  pictureTop = (captionHeight + clientBottom - pictureHeight) / 2;
  frameWidth = captionHeight / 5;
  picture->StartAnimation(this, PictureRect());
}

void CTempArrayExampleDialog::Open() {
  Prepare();
  // Placed afresh for every opening: the toolkit centres a dialog over its window only the first
  // time, and a window manager may leave a reopened one where it pleases.
  CentreWindow(this, parentWidget());
  exec();
}

void CTempArrayExampleDialog::done(int result) {
  // Closing ends the playback before the window goes.
  picture.reset();
  CCustomBaseDialog::done(result);
}

void CTempArrayExampleDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawCaption(painter);
  DrawPictureFrame(painter, PictureRect(), frameWidth);
  if (picture) picture->Draw(painter);
}
