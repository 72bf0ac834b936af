/*
 * Paints buttons, links and tabs from plain colours without asking the Qt style. Mouse handlers
 * record a state (buttonState or hovered) and call update(); the paint handler later reads that
 * state to pick colours, so a change without update() would leave the old colour on screen. Button
 * handlers then pass the event to QAbstractButton, which turns press and release into clicked. The
 * tab control creates a bar that draws its own tabs, and both fill their ground with the same
 * grey.
 */
#include "ui/custom_controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>

#include "ui/popups.h"

void DrawDevicePixelFrame(QPainter& painter, const QRect& area, const QColor& colour) {
  // At a scale such as 1.25 a line on a logical edge falls between device pixels: the clip takes it
  // or it lands inside, with the fill one pixel beyond. So the frame is laid in device pixels, on
  // edges rounded as fills and clips round them.
  painter.save();
  painter.resetTransform();
  // With the world transform reset, this holds just the scale and offset to device pixels. Its
  // inverse, set as world transform below, cancels it, so the fills count in device pixels. At
  // 1.25 an area 101 wide ends at 126.25, rounded to 126, and the right side is drawn in column
  // 125.
  const QTransform toDevice = painter.deviceTransform();
  const QRectF mapped = toDevice.mapRect(QRectF(area));
  const int l = qRound(mapped.left()), t = qRound(mapped.top());
  const int r = qRound(mapped.right()), b = qRound(mapped.bottom());
  painter.setWorldTransform(toDevice.inverted());
  painter.fillRect(QRect(l, t, r - l, 1), colour);
  painter.fillRect(QRect(l, b - 1, r - l, 1), colour);
  painter.fillRect(QRect(l, t, 1, b - t), colour);
  painter.fillRect(QRect(r - 1, t, 1, b - t), colour);
  painter.restore();
}

CCustomButton::CCustomButton(QWidget* parent) : QAbstractButton(parent) {
  // Tracking brings move events with no button held; mouseMoveEvent needs them to set the hover
  // state.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void CCustomButton::SetButtonText(const QString& text) {
  buttonText = text;
  update();
}

void CCustomButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor fill = buttonState == 2 ? hoverColour : buttonState == 3 ? pressedColour : normalColour;
  painter.fillRect(rect(), fill);
  if (buttonText.isEmpty()) return;
  painter.setPen(textColour);
  painter.setFont(font());
  // Centred across, and as high as the text is from the middle down, as a single line.
  const int textHeight = painter.fontMetrics().height();
  QRect area = rect();
  // Moves just the upper edge: in a button 24 high, text 14 high starts at 5.
  area.setTop(area.top() + (area.height() - textHeight) / 2);
  painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, buttonText);
}

void CCustomButton::mouseMoveEvent(QMouseEvent* event) {
  // State 3 is left alone so that a drag with the button held stays pressed, and state 2 so that
  // further moves do not repaint.
  if (buttonState != 2 && buttonState != 3) {
    buttonState = 2;
    update();
  }
  QAbstractButton::mouseMoveEvent(event);
}

void CCustomButton::leaveEvent(QEvent* event) {
  buttonState = 1;
  update();
  QAbstractButton::leaveEvent(event);
}

void CCustomButton::mousePressEvent(QMouseEvent* event) {
  buttonState = 3;
  update();
  QAbstractButton::mousePressEvent(event);
}

// The base call comes last because it emits clicked, and directly connected slots run inside it;
// they find the button already back in its hover state.
void CCustomButton::mouseReleaseEvent(QMouseEvent* event) {
  buttonState = 2;
  update();
  QAbstractButton::mouseReleaseEvent(event);
}

CCustomEdit::CCustomEdit(QWidget* parent, bool wrapLines)
    : CFramedTextBox<QPlainTextEdit>(parent, QColor(100, 100, 100)) {
  setLineWrapMode(wrapLines ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  setReadOnly(true);
  // setReadOnly sets the interaction flags itself, so this call has to follow it or keyboard
  // selection would be lost.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // These boxes scroll only to follow the caret and the wheel; they show no scroll bars.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CCustomEdit::SetColours(QColor text, QColor background) {
  QPalette colours = palette();
  colours.setColor(QPalette::Text, text);
  colours.setColor(QPalette::Base, background);
  colours.setColor(QPalette::Window, background);
  setPalette(colours);
  setAutoFillBackground(true);
}

void CCustomEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_A && (event->modifiers() & Qt::ControlModifier)) {
    selectAll();
    // selectAll leaves the caret at the end, so a long text scrolls there.
    ensureCursorVisible();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

CHyperLink::CHyperLink(const QString& linkText, QWidget* parent) : QWidget(parent), text(linkText) {
  setMouseTracking(true);
}

void CHyperLink::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), backgroundColour);
  if (text.isEmpty()) return;
  QFont linkFont = font();
  linkFont.setUnderline(hovered);
  painter.setFont(linkFont);
  painter.setPen(hovered ? hoverColour : normalColour);
  const int textHeight = painter.fontMetrics().height();
  // This drawText takes the baseline, hence the ascent: height 26, text height 16 and ascent 12
  // give y 17.
  painter.drawText(QPoint(4, (height() - textHeight) / 2 + painter.fontMetrics().ascent()), text);
}

void CHyperLink::enterEvent(QEnterEvent* event) {
  if (!hovered) {
    hovered = true;
    setCursor(Qt::PointingHandCursor);
    update();
  }
  QWidget::enterEvent(event);
}

void CHyperLink::leaveEvent(QEvent* event) {
  hovered = false;
  unsetCursor();
  update();
  QWidget::leaveEvent(event);
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The first click puts the text in place of an empty address; LinkTarget answers the same
    // before and after.
    if (linkUrl.isEmpty()) linkUrl = text;
    OpenLinkOrTell(this, captionHeight, linkUrl.toStdWString());
  }
}

COwnerdrawTabBar::COwnerdrawTabBar(QWidget* parent) : QTabBar(parent) {
  setDrawBase(false);
  setExpanding(false);
  setElideMode(Qt::ElideNone);
  setUsesScrollButtons(false);
  QFont tabFont(QStringLiteral("Helvetica"));
  tabFont.setPointSizeF(8.2);
  setFont(tabFont);
}

void COwnerdrawTabBar::SetItemSize(QSize size) {
  itemSize = size;
  updateGeometry();
  adjustSize();
}

QSize COwnerdrawTabBar::tabSizeHint(int) const { return itemSize; }

void COwnerdrawTabBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(102, 102, 102));
  const int count = this->count();
  if (count <= 0) return;
  // The selected tab is drawn last, over its neighbours.
  const int selected = currentIndex();
  // With three tabs and the second selected, the order is 2, 0, 1. currentIndex is -1 when no tab
  // is selected, hence the check after the loop.
  for (int i = count - 1; i >= 0; --i) {
    if (i == selected) continue;
    DrawItem(painter, i, false);
  }
  if (selected >= 0) DrawItem(painter, selected, true);
}

void COwnerdrawTabBar::DrawItem(QPainter& painter, int index, bool selected) {
  const QRect item = tabRect(index);
  painter.save();
  painter.fillRect(item, selected ? QColor(102, 153, 204) : QColor(80, 80, 80));
  QRect textArea = item;
  // Unselected tabs sit their text one edge lower, as a raised selected tab does not.
  constexpr int kEdge = 2;
  // Centring halves the shift: in a tab 24 high the middle moves from 12 to 13.
  if (!selected) textArea.setTop(textArea.top() + kEdge);
  painter.setPen(selected ? QColor(240, 240, 240) : QColor(230, 230, 230));
  painter.setFont(font());
  painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, tabText(index));
  painter.restore();
  DrawTabBorder(painter, item);
}

void COwnerdrawTabBar::DrawTabBorder(QPainter& painter, const QRect& item) {
  // r and b lie one past the tab, while a QRect made of two points includes both, hence the -1. A
  // tab 80 wide at 0 has its right lines in columns 79 and 78. On an unselected tab the (80, 80,
  // 80) lines match the fill, so just the darker outer columns show.
  const int l = item.left(), t = item.top(), r = item.left() + item.width(), b = item.top() + item.height();
  painter.fillRect(QRect(QPoint(l, t), QPoint(r - 1, t)), QColor(80, 80, 80));
  painter.fillRect(QRect(QPoint(l, t), QPoint(l, b - 1)), QColor(72, 72, 72));
  painter.fillRect(QRect(QPoint(l + 1, t), QPoint(l + 1, b - 1)), QColor(80, 80, 80));
  painter.fillRect(QRect(QPoint(r - 1, t), QPoint(r - 1, b - 1)), QColor(72, 72, 72));
  painter.fillRect(QRect(QPoint(r - 2, t), QPoint(r - 2, b - 1)), QColor(80, 80, 80));
}

COwnerdrawTabCtrl::COwnerdrawTabCtrl(QWidget* parent) : QTabWidget(parent), bar(new COwnerdrawTabBar(this)) {
  // QTabWidget needs its bar before the first tab is added. It also takes ownership, so bar is not
  // deleted here.
  setTabBar(bar);
  setDocumentMode(true);
}

void COwnerdrawTabCtrl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(102, 102, 102));
}
