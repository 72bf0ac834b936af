#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <new>

#include "platform/memory.h"
#include "platform/uri_list.h"

namespace vx {

namespace {

const QString kUriListFormat = QStringLiteral("text/uri-list");
const QString kTextFormat = QStringLiteral("text/plain");

ClipboardContent TextFromQt(const QString& qtText) try {
  EngineTextBuilder builder(size_t(qtText.size()) + size_t(qtText.size()) / 8);
  builder.AddUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(qtText.utf16()), size_t(qtText.size())));
  return TextContent(builder);
} catch (const std::bad_alloc&) {
  return {};  // a text that cannot be taken in is lost, not the program
}

}  // namespace

QtClipboard::QtClipboard() : clipboard(QGuiApplication::clipboard()) {
  connect(clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
    if (mode != QClipboard::Clipboard) return;
    ++sequence;
    NotifyChanged();
  });
  // One thread, so that conversions keep their order.
  background.setMaxThreadCount(1);
}

QtClipboard::~QtClipboard() {
  background.clear();
  background.waitForDone();
}

bool QtClipboard::HoldsOwnWrite() const {
  return placedData && clipboard->ownsClipboard() && clipboard->mimeData(QClipboard::Clipboard) == placedData;
}

ClipboardContent QtClipboard::OwnWrite() const {
  ClipboardContent content;
  content.kind = ClipboardContent::Kind::kText;
  content.print = placed;
  // Qt keeps what we placed; it is converted only if the routing takes it for a copy after all.
  QByteArray bytes = placedData->data(kTextFormat);
  content.makeText = [bytes] {
    EngineTextBuilder builder(size_t(bytes.size()));
    builder.AddUtf8(std::string_view(bytes.constData(), size_t(bytes.size())));
    return TextContent(builder);
  };
  return content;
}

ClipboardContent QtClipboard::ReadWithToolkit(QString& qtText) {
  ClipboardContent content;
  // One list of formats, then at most two conversions: an owner that hangs costs Qt's time-out
  // once or twice, never once per format.
  const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
  if (data == nullptr) return content;
  const QStringList formats = data->formats();
  if (formats.isEmpty()) return content;
  if (formats.contains(kUriListFormat)) {
    QByteArray list = data->data(kUriListFormat);
    UriListReader reader;
    reader.Add(std::string_view(list.constData(), size_t(list.size())));
    if (std::optional<ClipboardContent> files = FileListContent(reader)) return std::move(*files);
  }
  if (!data->hasText()) {
    content.kind = ClipboardContent::Kind::kNone;
    return content;
  }
  content.kind = ClipboardContent::Kind::kText;
  qtText = data->text();
  return content;
}

ClipboardContent QtClipboard::Read() {
  if (HoldsOwnWrite()) return OwnWrite();
  QString qtText;
  ClipboardContent content = ReadWithToolkit(qtText);
  return content.kind == ClipboardContent::Kind::kText ? TextFromQt(qtText) : content;
}

void QtClipboard::ReadAsync(std::function<void(ClipboardContent)> done) {
  if (HoldsOwnWrite()) {
    done(OwnWrite());
    return;
  }
  QString qtText;
  ClipboardContent content = ReadWithToolkit(qtText);
  if (content.kind != ClipboardContent::Kind::kText) {
    done(std::move(content));
    return;
  }
  // Converted on the pool's thread and handed back on this one; the result is shared between the
  // two, so a text moves from thread to thread and is never copied.
  background.start([this, qtText, done = std::move(done)] {
    auto converted = std::make_shared<ClipboardContent>(TextFromQt(qtText));
    QMetaObject::invokeMethod(this, [done, converted] { done(std::move(*converted)); }, Qt::QueuedConnection);
  });
}

std::optional<TextPrint> QtClipboard::WriteText(const std::wstring& text) {
  // Placed as UTF-8 bytes: Qt hands them to every reader as they are, where a QString would be
  // converted again for each request.
  QByteArray bytes(qsizetype(ClipboardUtf8Room(text.size())), Qt::Uninitialized);
  if (size_t(bytes.size()) >= kLargeBlock) AdviseHugePages(bytes.data(), size_t(bytes.size()));
  TextPrint print;
  bytes.truncate(qsizetype(WriteClipboardUtf8(text, bytes.data(), print)));
  auto* data = new QMimeData;
  data->setData(kTextFormat, bytes);
  placedData = data;
  placed = print;
  clipboard->setMimeData(data, QClipboard::Clipboard);
  if (!HoldsOwnWrite()) {
    placedData = nullptr;
    return std::nullopt;
  }
  return print;
}

}  // namespace vx
