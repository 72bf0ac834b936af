#pragma once
// The painted look shared by the pages and popups: three-colour buttons, framed read-only text
// boxes, links, and the flat tab strip of the main window.
#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QPainter>
#include <QWidget>

// Frames a rectangle (in the painter's coordinates) with one device pixel on each side, on the
// outermost pixels that the rectangle fills at the screen's scale.
void DrawDevicePixelFrame(QPainter& painter, const QRect& area, const QColor& colour);

// What every framed text box has: the colour of its one-pixel frame.
struct CFramed {
  QColor frameColour;
};

// A text box (plain or rich) with a one-pixel frame painted over its edge in place of the style's
// border, which at a scale such as 1.25 loses sides; its text and scroll bars keep inside it.
template <typename Edit>
class CFramedTextBox : public Edit, public CFramed {
 public:
  CFramedTextBox(QWidget* parent, QColor colour) : Edit(parent), CFramed{colour} {
    // A plain one-pixel border keeps the text and the scroll bars one pixel inside the edge;
    // the border itself is painted below.
    this->setFrameStyle(QFrame::Box | QFrame::Plain);
    this->setLineWidth(1);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::Paint) return Edit::event(event);
    // Below the text area and scroll bars. At a fractional scale the ring between them and the
    // frame is wider than the frame, and shows the box's own colour.
    QPainter painter(this);
    painter.fillRect(this->rect(), this->palette().color(QPalette::Base));
    DrawDevicePixelFrame(painter, this->rect(), frameColour);
    return true;
  }
};

// The frame of the formatted text boxes, the grey of a sunken border.
inline const QColor kRichTextFrameColour(184, 184, 184);

// A push button filled with its state colour and a centred caption of its own.
class CCustomButton : public QAbstractButton {
 public:
  explicit CCustomButton(QWidget* parent = nullptr);
  void SetButtonText(const QString& text);

  QString buttonText;
  int buttonState = 0;  // 0 initial, 1 normal, 2 hover, 3 pressed; 0 is drawn as 1
  QColor normalColour{105, 156, 249}, hoverColour{115, 171, 255}, pressedColour{98, 145, 231},
      textColour{245, 245, 245};

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  QSize sizeHint() const override { return size(); }
};

// A read-only text box with a one-pixel frame painted over its border; Ctrl+A selects all.
class CCustomEdit : public CFramedTextBox<QPlainTextEdit> {
 public:
  CCustomEdit(QWidget* parent, bool wrapLines);
  void SetColours(QColor text, QColor background);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A static text that acts as a link: underlined in the hover colour while the mouse rests on it;
// a click opens linkUrl, or the text itself when no address was given, and a prompt (with a band
// captionHeight high) tells when nothing opens it.
class CHyperLink : public QWidget {
 public:
  CHyperLink(const QString& text, QWidget* parent);
  QString Text() const { return text; }
  QString LinkTarget() const { return linkUrl.isEmpty() ? text : linkUrl; }

  QColor hoverColour{0, 0, 225}, normalColour{54, 78, 200}, backgroundColour{240, 240, 240};
  bool hovered = false;
  QString linkUrl;
  int captionHeight = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString text;
};

// The tab strip: flat coloured tabs with thin borders on a grey band, each of one fixed size.
class COwnerdrawTabBar : public QTabBar {
 public:
  explicit COwnerdrawTabBar(QWidget* parent);
  void SetItemSize(QSize size);

 protected:
  void paintEvent(QPaintEvent* event) override;
  QSize tabSizeHint(int index) const override;

 private:
  void DrawItem(QPainter& painter, int index, bool selected);
  void DrawTabBorder(QPainter& painter, const QRect& item);
  QSize itemSize{80, 24};
};

class COwnerdrawTabCtrl : public QTabWidget {
 public:
  explicit COwnerdrawTabCtrl(QWidget* parent);
  COwnerdrawTabBar* Bar() { return bar; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  COwnerdrawTabBar* bar;
};
