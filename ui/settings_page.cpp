#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QTextEdit>

#include "arrays/array_store.h"
#include "platform/desktop.h"
#include "ui/custom_controls.h"
#include "ui/help_texts.h"
#include "ui/pages.h"

namespace {

const wchar_t* const kTabWidthPrompt = L"Please enter an integer between 0 and 16.";
// A width is stored once typing pauses this long, so that a program killed between two keys never
// leaves a part of what was typed ("1" of "16") as the width.
constexpr int kTypingPauseMs = 500;
constexpr int kRenderEveryMs = 1800000;  // the background is painted afresh every 30 minutes

// The value as a C library's decimal reading gives it: leading digits, and huge values wrap, so
// that a long run of digits cannot slip under the limit.
unsigned ReadTabWidth(const std::wstring& text) {
  uint64_t value = 0;
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') break;
    value = value * 10 + unsigned(c - L'0');
    if (value > 0xFFFFFFFFull) return 0xFFFFFFFFu;
  }
  return unsigned(value);
}

}  // namespace

CSettingsDialog::CSettingsDialog(CArrayStore* arrayStore) : CPageShell("settingsPage", 690, 379), store(arrayStore) {
  pageColour = QColor(30, 30, 30);
  textBoxBackground = QColor(30, 30, 30);
}

QWidget* CSettingsDialog::TabWidthEdit() { return tabWidthEdit ? static_cast<QWidget*>(tabWidthEdit) : this; }

void CSettingsDialog::OnInitDialog(int height) {
  CPageShell::OnInitDialog(height);
  autoStartCheckBox = new QCheckBox(this);
  autoStartCheckBox->setObjectName(QStringLiteral("control1001"));
  autoStartCheckBox->setGeometry(DialogRect(10, 11, 8, 10));
  connect(autoStartCheckBox, &QCheckBox::clicked, this, [this] { OnAutoStartClicked(); });
  controls[1001] = autoStartCheckBox;

  auto* tabWidthLabel = new QLabel(QStringLiteral("Tab width:"), this);
  tabWidthLabel->setObjectName(QStringLiteral("control1002"));
  tabWidthLabel->setGeometry(DialogRect(10, 29, 45, 8).adjusted(0, -2, 0, 2));
  QPalette labelColours = tabWidthLabel->palette();
  labelColours.setColor(QPalette::WindowText, QColor(230, 230, 230));
  tabWidthLabel->setPalette(labelColours);
  controls[1002] = tabWidthLabel;

  tabWidthEdit = new QLineEdit(this);
  tabWidthEdit->setObjectName(QStringLiteral("control1003"));
  tabWidthEdit->setGeometry(DialogRect(54, 25, 24, 12));
  tabWidthEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), tabWidthEdit));
  tabWidthEdit->installEventFilter(this);
  connect(tabWidthEdit, &QLineEdit::textChanged, this, [this] { OnTabWidthChange(); });
  typingPause.setSingleShot(true);
  typingPause.setInterval(kTypingPauseMs);
  connect(&typingPause, &QTimer::timeout, this, [this] { StoreTabWidth(); });
  controls[1003] = tabWidthEdit;

  std::wstring stored;
  // Read once, waiting a moment at most: a database that another program holds locked must not
  // keep the window from coming up.
  if (store == nullptr || !store->GetSetting(L"tabWidth", stored) || stored.empty()) stored = L"4";
  {
    // What was read is shown, not typed: it is not written back.
    const QSignalBlocker quiet(tabWidthEdit);
    tabWidthEdit->setText(QString::fromStdWString(stored));
  }
  UpdateData();

  LoadImageFromResource(QStringLiteral("diagram.png"), howItWorksImage);
  LoadImageFromResource(QStringLiteral("background.jpg"), settingsBackgroundImage);

  introRichEdit = new CFramedTextBox<QTextEdit>(this, kRichTextFrameColour);
  introRichEdit->setObjectName(QStringLiteral("control1089"));
  introRichEdit->setGeometry(DialogRect(369, 7, 306, 366));
  controls[1089] = introRichEdit;
  FormatRichText(introRichEdit, BoxText(GetGeneralIntroText()), 218, 256, QColor(30, 30, 30));

  usageEdit = new CCustomEdit(this, true);
  usageEdit->setObjectName(QStringLiteral("control1087"));
  usageEdit->setGeometry(DialogRect(7, 272, 293, 101));
  QFont usageFont(QStringLiteral("Courier New"));
  usageFont.setPointSizeF(10.6);
  usageEdit->setFont(usageFont);
  usageEdit->SetColours(QColor(200, 200, 200), QColor(30, 30, 30));
  usageEdit->setPlainText(BoxText(GetGeneralUsageText()));
  usageEdit->frameColour = QColor(180, 180, 180);
  controls[1087] = usageEdit;

  // Only the rectangle of the hidden diagram static is used: the diagram is painted there.
  diagramRect = DialogRect(29, 41, 250, 226);

  RenderBackground();
  renderTimer.setInterval(kRenderEveryMs);
  connect(&renderTimer, &QTimer::timeout, this, [this] { RenderBackground(); });
  renderTimer.start();
}

void CSettingsDialog::UpdateData() { tabWidthText = tabWidthEdit->text().toStdWString(); }

void CSettingsDialog::SetAutoStartChecked(bool checked) {
  if (autoStartCheckBox) autoStartCheckBox->setChecked(checked);
}

bool CSettingsDialog::IsAutoStartChecked() const { return autoStartCheckBox && autoStartCheckBox->isChecked(); }

void CSettingsDialog::OnAutoStartClicked() {
  if (IsAutoStartChecked()) {
    const std::filesystem::path program = QCoreApplication::applicationFilePath().toStdString();
    if (!vx::WriteAutostartEntry(program)) ShowPrompt(this, L"", L"setting auto start failed!", captionHeight);
  } else {
    vx::RemoveAutostartEntry();
  }
}

void CSettingsDialog::OnTabWidthChange() {
  const std::wstring previous = tabWidthText;
  UpdateData();
  if (!tabWidthText.empty() && ReadTabWidth(tabWidthText) > 16) {
    // The prompt takes the focus; that focus loss must not store the refused value.
    prompting = true;
    ShowPrompt(this, L"", kTabWidthPrompt, captionHeight);
    tabWidthText = previous;
    const QSignalBlocker quiet(tabWidthEdit);
    tabWidthEdit->setText(QString::fromStdWString(previous));
    prompting = false;
    return;
  }
  // Kept once typing pauses, without waiting for the focus to leave the edit: the focus loss does
  // not always come (a window hidden and shown again quickly is never made active again by the
  // toolkit, and then no way out of it takes the focus from the edit).
  typingPause.start();
}

void CSettingsDialog::StoreTabWidth() {
  typingPause.stop();
  // Written in the background: the window never waits for the database.
  if (!tabWidthText.empty() && store != nullptr) store->PutSetting(L"tabWidth", tabWidthText);
}

void CSettingsDialog::StorePendingTabWidth() {
  if (typingPause.isActive()) StoreTabWidth();
}

void CSettingsDialog::hideEvent(QHideEvent* event) {
  // The page goes with its window (Esc, the close button, the program's end) or for another tab.
  StorePendingTabWidth();
  CPageShell::hideEvent(event);
}

void CSettingsDialog::OnTabWidthKillFocus(bool promptWhenEmpty) {
  if (prompting) return;
  UpdateData();
  if (!tabWidthText.empty()) {
    StoreTabWidth();
    return;
  }
  if (!promptWhenEmpty) return;
  prompting = true;
  ShowPrompt(this, L"", kTabWidthPrompt, captionHeight);
  prompting = false;
  tabWidthEdit->setFocus();
}

bool CSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabWidthEdit) {
    if (event->type() == QEvent::FocusOut) {
      // Every way out of the window (Esc, the close button, Alt+F4, minimising, another window)
      // and a menu opening take the focus too; the prompt for an empty width waits until the user
      // is back at the page.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      OnTabWidthKillFocus(reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason);
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Enter moves on to the usage text, which stores the value through the focus loss.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        usageEdit->setFocus(Qt::TabFocusReason);
        return true;
      }
    }
  }
  return CPageShell::eventFilter(watched, event);
}

void CSettingsDialog::RenderBackground() {
  const int W = width(), H = height();
  // Painted at the screen's pixel density (display scaling), or it would be drawn at 1x and blown
  // up, blurred.
  const qreal ratio = devicePixelRatioF();
  if (backgroundBitmap.isNull() || backgroundBitmap.devicePixelRatio() != ratio) {
    backgroundBitmap = QImage(QSize(W, H) * ratio, QImage::Format_ARGB32_Premultiplied);
    backgroundBitmap.setDevicePixelRatio(ratio);
    backgroundBitmap.fill(pageColour);
  }
  QPainter painter(&backgroundBitmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!settingsBackgroundImage.isNull() && W > 0 && H > 0) {
    // Stretched over the whole page but the rich edit, in four pieces around it.
    const QRect edit = introRichEdit->geometry();
    const int L = edit.left(), T = edit.top(), R = edit.left() + edit.width(), B = edit.top() + edit.height();
    const int iw = settingsBackgroundImage.width(), ih = settingsBackgroundImage.height();
    const QImage& image = settingsBackgroundImage;
    painter.drawImage(QRect(0, 0, L, H), image, QRect(0, 0, iw * L / W, ih));
    painter.drawImage(QRect(L, 0, W - L, T), image, QRect(iw * L / W, 0, iw - iw * L / W, ih * T / H));
    painter.drawImage(QRect(L, B, W - L, H - B), image,
                      QRect(iw * L / W, ih * B / H, iw - iw * L / W, ih * (H - B) / H));
    painter.drawImage(QRect(R, 0, W - R, H), image, QRect(iw * R / W, 0, iw - iw * R / W, ih));
  }
  if (!howItWorksImage.isNull()) painter.drawImage(diagramRect, howItWorksImage);

  const QRect box = autoStartCheckBox->geometry();
  const int h = box.height();
  QFont labelFont(QStringLiteral("Helvetica"));
  labelFont.setPixelSize(std::max(1, (2 * h) / 3));
  painter.setFont(labelFont);
  painter.setPen(QColor(0xDC, 0xDC, 0xDC));
  const QString label = QStringLiteral("AutoStart on system boot");
  labelWidth = painter.fontMetrics().horizontalAdvance(label);
  painter.drawText(QPoint(box.left() + h, box.top() + h / 6 + painter.fontMetrics().ascent()), label);
}

void CSettingsDialog::paintEvent(QPaintEvent*) {
  // A move to a screen of another density paints the art afresh for it.
  if (!backgroundBitmap.isNull() && backgroundBitmap.devicePixelRatio() != devicePixelRatioF()) RenderBackground();
  QPainter painter(this);
  if (backgroundBitmap.isNull()) {
    painter.fillRect(rect(), pageColour);
    return;
  }
  painter.drawImage(0, 0, backgroundBitmap);
}

void CSettingsDialog::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  const QRect box = autoStartCheckBox->geometry();
  const double l = box.left(), t = box.top(), r = box.left() + box.width(), b = box.top() + box.height();
  // The painted words act as the box's own label.
  if (event->button() == Qt::LeftButton && r < p.x() && p.x() < r + 0.3 * (r - l) + labelWidth && t < p.y() &&
      p.y() < b) {
    autoStartCheckBox->setChecked(!autoStartCheckBox->isChecked());
    OnAutoStartClicked();
  }
  CPageShell::mousePressEvent(event);
}
