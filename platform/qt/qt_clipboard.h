#pragma once
// The X11 CLIPBOARD selection through Qt (PRIMARY is ignored). Every change Qt reports, our own
// writes included (Qt reports those inside setText), bumps the sequence number.
#include <QObject>

#include "platform/clipboard.h"

class QClipboard;

namespace vx {

class QtClipboard : public QObject, public IClipboard {
 public:
  QtClipboard();
  uint32_t SequenceNumber() const override { return sequence; }
  ClipboardContent Read() override;
  std::optional<std::wstring> WriteText(const std::wstring& text) override;

 private:
  QClipboard* clipboard;
  uint32_t sequence = 0;
};

}  // namespace vx
