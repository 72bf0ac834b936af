/*
 * Turns a page's table of control rows into child widgets and reads their text back. OnInitDialog
 * asks the derived page for its rows and passes each to Build, which creates the widget, fills it
 * through BoxText or FormatRichText, places it and records it by id in controls. Control and
 * ControlText look widgets up in that map, so they find nothing before OnInitDialog has run. The
 * widgets are children of the page, which deletes them; the map only borrows the pointers.
 */
#include "ui/pages.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include "ui/custom_controls.h"

namespace {

const QColor kTextBoxText(200, 200, 200);

QFont RowFont(const ControlRow& row) {
  QFont font(QString::fromLatin1(row.face ? row.face : "Helvetica"));
  font.setPointSizeF(row.points);
  return font;
}

// Web addresses become links, as a rich edit's address detection makes them.
void MarkAddresses(QTextEdit* edit) {
  static const QRegularExpression address(QStringLiteral(R"((https?://|mailto:|www\.)[^\s<>"]+)"));
  const QString text = edit->toPlainText();
  for (auto it = address.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    QTextCursor cursor(edit->document());
    // Offsets in the plain text serve directly as document positions, since a line break takes one
    // position in both. Merging the format keeps the colour and font already set.
    cursor.setPosition(int(match.capturedStart()));
    cursor.setPosition(int(match.capturedEnd()), QTextCursor::KeepAnchor);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(match.captured());
    link.setFontUnderline(true);
    cursor.mergeCharFormat(link);
  }
}

}  // namespace

QString BoxText(const std::wstring& text) {
  QString shown = QString::fromStdWString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Drops one line end only: "a\r\nb\r\n" becomes "a\nb", while a text ending in two line ends
  // keeps one of them.
  if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  return shown;
}

void FormatRichText(QTextEdit* edit, const QString& text, int bodyTwips, int titleTwips, QColor background) {
  QPalette colours = edit->palette();
  colours.setColor(QPalette::Base, background);
  colours.setColor(QPalette::Text, kTextBoxText);
  edit->setPalette(colours);
  QFont body(QStringLiteral("Courier New"));
  // A twip is a twentieth of a point, so 200 twips make 10 points.
  body.setPointSizeF(bodyTwips / 20.0);
  edit->document()->setDefaultFont(body);
  edit->setPlainText(text);
  QTextCursor all(edit->document());
  all.select(QTextCursor::Document);
  QTextCharFormat bodyFormat;
  bodyFormat.setForeground(kTextBoxText);
  bodyFormat.setFont(body);
  // Has to come before the title's format: this one carries a complete font and would reset the
  // title's weight and size.
  all.mergeCharFormat(bodyFormat);
  if (titleTwips > 0) {
    // Blocks count from 0, so 1 is the second line; a text of one line has no such block and gets
    // no title.
    QTextBlock title = edit->document()->findBlockByNumber(1);
    if (title.isValid()) {
      QTextCursor cursor(title);
      cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      QTextCharFormat titleFormat;
      titleFormat.setFontWeight(QFont::Bold);
      titleFormat.setFontPointSize(titleTwips / 20.0);
      cursor.mergeCharFormat(titleFormat);
    }
  }
  edit->setReadOnly(true);
}

CPageShell::CPageShell(const char* objectName, int widthDialogUnits, int heightDialogUnits) {
  setObjectName(objectName);
  resize(DialogUnitsToPixelsX(widthDialogUnits), DialogUnitsToPixelsY(heightDialogUnits));
}

void CPageShell::OnInitDialog(int height) {
  captionHeight = height;
  // This can't move into the constructor, where the virtual call would reach the base's empty
  // Rows() instead of the derived page's table. The row order also sets the default tab order.
  for (const ControlRow& row : Rows()) Build(row);
}

// Creates one control, chosen by kind, and returns it. A row for any text box needs a getter, as
// it is called unchecked. Ids should be unique within a page: a repeated one replaces the map
// entry, and the earlier widget stays on the page but can no longer be looked up.
QWidget* CPageShell::Build(const ControlRow& row) {
  QWidget* control = nullptr;
  const QRect place = DialogRect(row.x, row.y, row.width, row.height);
  switch (row.kind) {
    case ControlKind::kLabel: {
      auto* label = new QLabel(QString::fromWCharArray(row.text), this);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      QPalette colours = label->palette();
      colours.setColor(QPalette::WindowText, Qt::black);
      label->setPalette(colours);
      control = label;
      break;
    }
    case ControlKind::kFramedEdit:
    case ControlKind::kFramedEditRow:
    case ControlKind::kHiddenEdit: {
      auto* edit = new CCustomEdit(this, row.kind == ControlKind::kFramedEdit);
      edit->SetColours(kTextBoxText, textBoxBackground);
      edit->setPlainText(BoxText(row.getter()));
      if (row.kind == ControlKind::kHiddenEdit) edit->setVisible(false);
      control = edit;
      break;
    }
    case ControlKind::kRichEdit:
    case ControlKind::kRichEditRow:
    case ControlKind::kLinkEdit: {
      QTextEdit* edit;
      if (row.kind == ControlKind::kLinkEdit) {
        auto* browser = new CFramedTextBox<QTextBrowser>(this, kRichTextFrameColour);
        // Otherwise the browser would try to load the clicked address into itself, replacing the
        // page's text. anchorClicked is still emitted, and the handler reads captionHeight at the
        // time of the click.
        browser->setOpenLinks(false);
        connect(browser, &QTextBrowser::anchorClicked, this,
                [this](const QUrl& url) { OpenLinkOrTell(this, captionHeight, url.toString().toStdWString()); });
        edit = browser;
      } else {
        edit = new CFramedTextBox<QTextEdit>(this, kRichTextFrameColour);
      }
      // Only kRichEdit wraps; link boxes scroll sideways like kRichEditRow.
      edit->setLineWrapMode(row.kind == ControlKind::kRichEdit ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
      FormatRichText(edit, BoxText(row.getter()), row.richTwips, row.titleTwips, textBoxBackground);
      // Must follow FormatRichText, whose setPlainText replaces the content and with it any link
      // formats.
      if (row.kind == ControlKind::kLinkEdit) MarkAddresses(edit);
      control = edit;
      break;
    }
    case ControlKind::kButton: {
      auto* button = new CCustomButton(this);
      button->SetButtonText(QString::fromWCharArray(row.text));
      control = button;
      break;
    }
  }
  control->setObjectName(QStringLiteral("control%1").arg(row.id));
  control->setGeometry(place);
  // Rich boxes got their font from FormatRichText; setting one on the widget would replace the
  // document's default font.
  if (row.kind != ControlKind::kRichEdit && row.kind != ControlKind::kRichEditRow &&
      row.kind != ControlKind::kLinkEdit) {
    control->setFont(RowFont(row));
  }
  controls[row.id] = control;
  return control;
}

QWidget* CPageShell::Control(int id) const {
  auto found = controls.find(id);
  return found == controls.end() ? nullptr : found->second;
}

std::wstring CPageShell::ControlText(int id) const {
  QString text;
  // An unknown id gives null, which fails each cast below, so the result is an empty string. The
  // line end that BoxText removed from the end is not restored: "a\r\nb\r\n" comes back as
  // "a\r\nb".
  QWidget* control = Control(id);
  if (auto* label = qobject_cast<QLabel*>(control)) {
    text = label->text();
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    text = plain->toPlainText();
  } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
    text = rich->toPlainText();
  } else if (auto* button = dynamic_cast<CCustomButton*>(control)) {
    text = button->buttonText;
  } else if (auto* link = dynamic_cast<CHyperLink*>(control)) {
    text = link->Text();
  }
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return text.toStdWString();
}

void CPageShell::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), pageColour);
}

void CPageShell::keyPressEvent(QKeyEvent* event) {
  // Enter never closes a page; Esc goes on to the window, which only hides.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // An accepted key event stops here instead of travelling on to the parent widget; the base
    // handler below ignores other keys, which lets them travel up.
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}
