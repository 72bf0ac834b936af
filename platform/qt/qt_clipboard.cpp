#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/line_ends.h"
#include "platform/uri_list.h"

namespace vx {

namespace {
const QString kUriListFormat = QStringLiteral("text/uri-list");
}

QtClipboard::QtClipboard() : clipboard(QGuiApplication::clipboard()) {
  connect(clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
    if (mode != QClipboard::Clipboard) return;
    ++sequence;
    NotifyChanged();
  });
}

ClipboardContent QtClipboard::Read() {
  ClipboardContent content;
  // One list of formats, then at most two conversions: an owner that hangs costs Qt's time-out
  // once or twice, never once per format.
  const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
  if (data == nullptr) return content;
  const QStringList formats = data->formats();
  if (formats.isEmpty()) return content;
  if (formats.contains(kUriListFormat)) {
    QByteArray list = data->data(kUriListFormat);
    if (LocalPathsFromUriList(std::string_view(list.constData(), size_t(list.size())), content.files)) {
      content.kind = ClipboardContent::Kind::kFiles;
      return content;
    }
  }
  if (!data->hasText()) {
    content.kind = ClipboardContent::Kind::kNone;
    return content;
  }
  content.kind = ClipboardContent::Kind::kText;
  content.text = ToEngineLineEnds(data->text().toStdWString());
  return content;
}

std::optional<std::wstring> QtClipboard::WriteText(const std::wstring& text) {
  clipboard->setText(QString::fromStdWString(ToPlatformLineEnds(text)), QClipboard::Clipboard);
  if (!clipboard->ownsClipboard()) return std::nullopt;
  // What a reading now gives: our own data, read back without asking the X server.
  const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
  if (data == nullptr) return std::nullopt;
  return ToEngineLineEnds(data->text().toStdWString());
}

}  // namespace vx
