#pragma once
// The CLIPBOARD selection of one X display as one component: a connection of its own and a thread
// of its own, on which it hears of every change of owner, reads what another program offers, owns
// the clipboard for the program's writes and hands them to every reader, and tells the changes it
// caused itself from all others. PRIMARY is ignored. No toolkit here: the program's windows may be
// drawn by any, and their own copies are read like any other program's.
#include <chrono>
#include <memory>

#include "platform/clipboard.h"
#include "platform/event_loop.h"

namespace vx {

// The longest a reading of another program's copy may take, however its owner keeps it going: time
// for a copy of 20,000,000 characters of the widest kind (80 MB of UTF-8) from an owner that hands
// it over at 1.4 MB/s, as one across a slow network link does. A reading that another copy replaces
// ends at once.
inline constexpr std::chrono::milliseconds kClipboardReadingTime(60'000);

class X11Clipboard : public IClipboard {
 public:
  // Connects to the display of that name (null: $DISPLAY). Null when there is no such display, or
  // it cannot tell changes of owner (no XFixes). Changes and readings are handed to ui's thread.
  static std::unique_ptr<X11Clipboard> Open(const char* displayName, IEventLoop& ui,
                                            std::chrono::milliseconds readingTime = kClipboardReadingTime);
  ~X11Clipboard() override;
  X11Clipboard(const X11Clipboard&) = delete;
  X11Clipboard& operator=(const X11Clipboard&) = delete;

  uint32_t SequenceNumber() const override { return sequence; }
  // Waits for the reading: never on the UI thread, whose own windows may be the owner to ask.
  ClipboardContent Read() override;
  void ReadAsync(std::function<void(ClipboardContent)> done) override;
  std::optional<TextPrint> WriteText(const std::wstring& text) override;
  // Converts to UTF-8 and makes the print of what reading it back gives.
  std::unique_ptr<Prepared> Prepare(std::wstring text) override;
  std::optional<TextPrint> WritePrepared(std::unique_ptr<Prepared> prepared) override;

  class Impl;

 private:
  explicit X11Clipboard(std::shared_ptr<Impl> impl);
  // UI thread: another program took the clipboard, or emptied it.
  void OnForeignChange();

  std::shared_ptr<Impl> impl;
  uint32_t sequence = 0;
};

}  // namespace vx
