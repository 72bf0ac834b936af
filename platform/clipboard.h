#pragma once
// The system clipboard as the host sees it. The real backend lives in platform/qt; tests bring an
// in-memory one. Text crosses this interface in the engine's form (CR LF line ends).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard_text.h"
#include "platform/uri_list.h"

namespace vx {

struct ClipboardContent {
  enum class Kind {
    kNone,   // something is on the clipboard, but neither a file list nor text
    kEmpty,  // nothing is on the clipboard (or it could not be read)
    kFiles,  // a list of local files, full paths in list order
    kText,
  };
  Kind kind = Kind::kEmpty;
  std::wstring text;
  std::vector<std::wstring> files;
  // The text's print, when the reading made it on the way; otherwise it is made from the text.
  std::optional<TextPrint> print = std::nullopt;
  // Set, with the print, when the clipboard holds the program's own last write: gives the content
  // with its text, made only if it is used after all, which an echo of the program's own write
  // never is.
  std::function<ClipboardContent()> makeText = nullptr;
  // The line feeds in text, when the reading counted them on the way.
  std::optional<size_t> lineFeeds = std::nullopt;
  // The text was longer than any command may be, blanks at its end aside: text holds only enough
  // of its last line to tell whether it is a command line. A file list named more files, or more
  // characters, than a command's text may hold: files is empty.
  bool tooLarge = false;
};

// The content of the text that the builder has been given.
inline ClipboardContent TextContent(EngineTextBuilder& builder) {
  ClipboardContent content;
  content.kind = ClipboardContent::Kind::kText;
  content.text = builder.Finish();
  content.print = builder.Print();
  content.lineFeeds = builder.LineFeeds();
  content.tooLarge = builder.TooLarge();
  return content;
}

// The content of a file list that the reader has been given all of; none when it is no list of
// local files, and the clipboard is read as text instead.
inline std::optional<ClipboardContent> FileListContent(UriListReader& list) {
  ClipboardContent content;
  const UriListKind kind = list.Finish(content.files);
  if (kind == UriListKind::kNotLocalFiles) return std::nullopt;
  content.kind = ClipboardContent::Kind::kFiles;
  content.tooLarge = kind == UriListKind::kTooLarge;
  return content;
}

class IClipboard {
 public:
  virtual ~IClipboard() = default;

  // Called on the UI thread for every change of the clipboard, the program's own writes included.
  // The sequence number has already been bumped when it runs.
  void SetChangeHandler(std::function<void()> handler) { changeHandler = std::move(handler); }
  // Called on the UI thread when the connection the clipboard is watched through broke: reopened
  // tells whether a new one has taken its place; when not, no copy will be heard of any more.
  void SetBreakHandler(std::function<void(bool reopened)> handler) { breakHandler = std::move(handler); }
  // Bumped once per change notification.
  virtual uint32_t SequenceNumber() const = 0;
  // One reading in the order file list, Unicode text, other text; as few clipboard requests as
  // possible, so that an owner that hangs costs one time-out, not one per format.
  virtual ClipboardContent Read() = 0;
  // Reads as Read does and hands the content to done on the UI thread. A backend whose reading can
  // take long (a large text, an owner slow to answer) reads and converts off the UI thread and
  // calls done later; this one calls it at once. UI thread only.
  virtual void ReadAsync(std::function<void(ClipboardContent)> done) { done(Read()); }
  // Replaces the clipboard with the text. On success returns the print of the text that a reading
  // of this clipboard now gives (what was placed, seen through the reading translation); on
  // failure nothing. UI thread only.
  virtual std::optional<TextPrint> WriteText(const std::wstring& text) = 0;

  // A text made ready to be placed, in the form this clipboard carries.
  struct Prepared {
    virtual ~Prepared() = default;
    std::wstring text;  // what the default placing writes
  };
  // Any thread: does ahead of the write what writing the text takes besides placing it (converting
  // a large result), so that the worker does it, not the UI thread at the moment of the write. The
  // default keeps the text as it is.
  virtual std::unique_ptr<Prepared> Prepare(std::wstring text) {
    auto prepared = std::make_unique<Prepared>();
    prepared->text = std::move(text);
    return prepared;
  }
  // UI thread: places what Prepare made, as WriteText places a text.
  virtual std::optional<TextPrint> WritePrepared(std::unique_ptr<Prepared> prepared) {
    return WriteText(prepared->text);
  }

 protected:
  void NotifyChanged() {
    if (changeHandler) changeHandler();
  }
  void NotifyBroken(bool reopened) {
    if (breakHandler) breakHandler(reopened);
  }

 private:
  std::function<void()> changeHandler;
  std::function<void(bool reopened)> breakHandler;
};

}  // namespace vx
