#pragma once
// The clipboard through Qt, where the display is not X11 (Wayland, or no display at all): every
// change Qt reports for the CLIPBOARD selection bumps the sequence number, the program's own writes
// included (Qt reports those inside setMimeData). A text is converted off the UI thread.
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include "platform/clipboard.h"

class QClipboard;
class QMimeData;
class QString;

namespace vx {

class QtClipboard : public QObject, public IClipboard {
 public:
  QtClipboard();
  ~QtClipboard() override;
  uint32_t SequenceNumber() const override { return sequence; }
  ClipboardContent Read() override;
  void ReadAsync(std::function<void(ClipboardContent)> done) override;
  std::optional<TextPrint> WriteText(const std::wstring& text) override;

 private:
  // The clipboard still holds what the program's last write placed. Qt owns the clipboard too when
  // one of the program's windows copied, which is a copy like any other.
  bool HoldsOwnWrite() const;
  // What a reading gives while the clipboard holds the program's own last write: its print, and
  // its text only when asked for.
  ClipboardContent OwnWrite() const;
  // A text comes back as Qt's string in qtText (the content's text stays empty) for the caller to
  // convert where it chooses.
  ClipboardContent ReadWithToolkit(QString& qtText);

  QClipboard* clipboard;
  uint32_t sequence = 0;
  // What the last successful write placed, and its print. Qt deletes it once something else is on
  // the clipboard, and the next copy in the program's windows may be made at the same address: a
  // guarded pointer tells the two apart, a plain one would take that copy for the program's write.
  QPointer<const QMimeData> placedData;
  TextPrint placed;
  QThreadPool background;
};

}  // namespace vx
