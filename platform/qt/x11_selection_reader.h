#pragma once
// Reads the CLIPBOARD selection on an X connection of its own, off the UI thread: the toolkit can
// read the clipboard only on the UI thread, which then stands still while a large text crosses or
// while an owner that never answers is waited for. Text offered as UTF-8 is read here and
// converted to the engine's text while it arrives; what else an owner may offer (file lists, other
// encodings) is left to the toolkit, which reads it as before.
#include <atomic>
#include <memory>
#include <optional>

#include "platform/clipboard.h"

namespace vx {

class X11SelectionReader {
 public:
  X11SelectionReader();
  ~X11SelectionReader();
  X11SelectionReader(const X11SelectionReader&) = delete;
  X11SelectionReader& operator=(const X11SelectionReader&) = delete;

  // One reading, on one thread at a time. Nothing when the toolkit is to read this clipboard.
  // An owner that does not answer within the toolkit's own time-out gives what the toolkit gives
  // then: an empty clipboard, or an empty text.
  std::optional<ClipboardContent> Read();
  // Any thread: a reading that waits gives up at once, and none starts any more.
  void Cancel();
  // Any thread: the reading that waits now gives up at once (another program has taken the
  // clipboard since it began, so what it would find is outdated); the next one runs as usual.
  void GiveUp();

 private:
  std::optional<ClipboardContent> ReadOnce();

  struct Connection;
  std::unique_ptr<Connection> connection;
  int stopEvent = -1;  // wakes a waiting reading
  std::atomic<bool> cancelled{false};
};

}  // namespace vx
