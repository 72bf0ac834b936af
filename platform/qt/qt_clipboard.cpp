#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <new>

#include <QtGui/qguiapplication_platform.h>

#include "platform/memory.h"
#include "platform/qt/x11_selection_reader.h"
#include "platform/qt/x11_selection_server.h"
#include "platform/uri_list.h"

namespace vx {

namespace {

const QString kUriListFormat = QStringLiteral("text/uri-list");
const QString kTextFormat = QStringLiteral("text/plain");

ClipboardContent TextFromQt(const QString& qtText) try {
  EngineTextBuilder builder(size_t(qtText.size()) + size_t(qtText.size()) / 8);
  builder.AddUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(qtText.utf16()), size_t(qtText.size())));
  ClipboardContent content;
  content.kind = ClipboardContent::Kind::kText;
  content.text = builder.Finish();
  content.print = builder.Print();
  return content;
} catch (const std::bad_alloc&) {
  return {};  // a text that cannot be taken in is lost, not the program
}

// Runs the work on the pool's thread and hands what it gives to then on the context's thread. The
// result is shared between the two, so a text moves from thread to thread and is never copied.
template <typename Result>
void InBackground(QThreadPool& pool, QObject* context, std::function<Result()> work,
                  std::function<void(Result&&)> then) {
  pool.start([context, work = std::move(work), then = std::move(then)] {
    auto result = std::make_shared<Result>(work());
    QMetaObject::invokeMethod(context, [then, result] { then(std::move(*result)); }, Qt::QueuedConnection);
  });
}

}  // namespace

QtClipboard::QtClipboard() : clipboard(QGuiApplication::clipboard()) {
  connect(clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
    if (mode != QClipboard::Clipboard) return;
    ++sequence;
    // Another program took the clipboard: a reading that still waits for the previous owner (one
    // that never answers, or died halfway through a large text) would only find an outdated text.
    if (x11 && !writing) x11->GiveUp();
    if (server && !writing) server->Offer(QByteArray());
    NotifyChanged();
  });
  if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
    x11 = std::make_unique<X11SelectionReader>();
    if (auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
      server = std::make_unique<X11SelectionServer>(native->connection());
      QCoreApplication::instance()->installNativeEventFilter(server.get());
    }
  }
  // One thread, so that readings and conversions keep their order.
  background.setMaxThreadCount(1);
}

QtClipboard::~QtClipboard() {
  if (server) QCoreApplication::instance()->removeNativeEventFilter(server.get());
  if (x11) x11->Cancel();
  background.clear();
  background.waitForDone();
}

ClipboardContent QtClipboard::OwnWrite() const {
  ClipboardContent content;
  content.kind = ClipboardContent::Kind::kText;
  content.print = placed;
  // Qt keeps what we placed; it is converted only if the routing takes it for a copy after all.
  const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
  QByteArray bytes = data != nullptr ? data->data(kTextFormat) : QByteArray();
  content.makeText = [bytes] {
    EngineTextBuilder builder(size_t(bytes.size()));
    builder.AddUtf8(std::string_view(bytes.constData(), size_t(bytes.size())));
    return builder.Finish();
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
  qtText = data->text();
  return content;
}

ClipboardContent QtClipboard::Read() {
  if (clipboard->ownsClipboard()) return OwnWrite();
  QString qtText;
  ClipboardContent content = ReadWithToolkit(qtText);
  return content.kind == ClipboardContent::Kind::kText ? TextFromQt(qtText) : content;
}

void QtClipboard::ReadWithToolkitAsync(std::function<void(ClipboardContent)> done) {
  QString qtText;
  ClipboardContent content = ReadWithToolkit(qtText);
  if (content.kind != ClipboardContent::Kind::kText) {
    done(std::move(content));
    return;
  }
  InBackground<ClipboardContent>(
      background, this, [qtText] { return TextFromQt(qtText); },
      [done = std::move(done)](ClipboardContent&& text) { done(std::move(text)); });
}

void QtClipboard::ReadAsync(std::function<void(ClipboardContent)> done) {
  if (clipboard->ownsClipboard()) {
    done(OwnWrite());
    return;
  }
  if (!x11) {
    ReadWithToolkitAsync(std::move(done));
    return;
  }
  // The X11 reading either gives the content or leaves the clipboard to the toolkit, whose reading
  // must then run here, on the UI thread.
  InBackground<std::optional<ClipboardContent>>(
      background, this, [this] { return x11->Read(); },
      [this, done = std::move(done)](std::optional<ClipboardContent>&& found) {
        if (found) {
          done(std::move(*found));
        } else {
          ReadWithToolkitAsync(done);
        }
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
  writing = true;
  clipboard->setMimeData(data, QClipboard::Clipboard);
  writing = false;
  if (!clipboard->ownsClipboard()) {
    if (server) server->Offer(QByteArray());
    return std::nullopt;
  }
  if (server) server->Offer(bytes);
  placed = print;
  return print;
}

}  // namespace vx
