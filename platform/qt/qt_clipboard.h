#pragma once
// The X11 CLIPBOARD selection through Qt (PRIMARY is ignored). Every change Qt reports, our own
// writes included (Qt reports those inside setMimeData), bumps the sequence number. On X11 the
// text is read on a connection of its own, off the UI thread; every conversion of a text runs off
// the UI thread too, on one background thread.
#include <QObject>
#include <QThreadPool>
#include <memory>

#include "platform/clipboard.h"

class QClipboard;
class QString;

namespace vx {

class X11SelectionReader;
class X11SelectionServer;

class QtClipboard : public QObject, public IClipboard {
 public:
  QtClipboard();
  ~QtClipboard() override;
  uint32_t SequenceNumber() const override { return sequence; }
  ClipboardContent Read() override;
  void ReadAsync(std::function<void(ClipboardContent)> done) override;
  std::optional<TextPrint> WriteText(const std::wstring& text) override;

 private:
  // What a reading gives while the clipboard holds the program's own last write: its print, and
  // its text only when asked for.
  ClipboardContent OwnWrite() const;
  // Qt's own reading, for what the X11 reader leaves to it. A text comes back as Qt's string in
  // qtText (the content's text stays empty) for the caller to convert where it chooses.
  ClipboardContent ReadWithToolkit(QString& qtText);
  void ReadWithToolkitAsync(std::function<void(ClipboardContent)> done);

  QClipboard* clipboard;
  uint32_t sequence = 0;
  bool writing = false;  // inside our own write, which Qt reports as a change from within
  TextPrint placed;  // the print of what the last successful write placed
  std::unique_ptr<X11SelectionReader> x11;  // null when the display is not X11
  std::unique_ptr<X11SelectionServer> server;  // likewise
  QThreadPool background;
};

}  // namespace vx
