#pragma once
// Hands a large text that the program placed on the CLIPBOARD to X11 readers in pieces of a size
// every reader takes. The toolkit sends a text in pieces as large as the X server allows (16 MB on
// a usual server): a reader that takes at most a few MB from one property (xsel takes 4 MB) then
// gets a cut text, or waits for ever for a next piece that the toolkit never sends. Requests for
// the text in UTF-8 are answered here, incrementally in 256 KiB pieces; everything else (the list
// of targets, Latin-1, small texts) is left to the toolkit.
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <vector>

struct xcb_connection_t;
struct xcb_selection_request_event_t;

namespace vx {

class X11SelectionServer : public QObject, public QAbstractNativeEventFilter {
 public:
  // Pieces of this size and texts no larger than it are what every reader handles.
  static constexpr int kPieceBytes = 256 * 1024;

  explicit X11SelectionServer(xcb_connection_t* connection);
  ~X11SelectionServer() override;

  // The UTF-8 bytes the program has just placed on the clipboard (what the toolkit holds too), or
  // nothing once another program has taken it.
  void Offer(const QByteArray& text);
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  struct Transfer {
    uint32_t requestor;
    uint32_t property;
    uint32_t type;
    QByteArray text;  // shares the bytes with what the toolkit holds
    int sent = 0;
  };
  bool Serve(const xcb_selection_request_event_t& request);
  // Sends the next piece; true when that was the empty one that ends the transfer.
  bool SendNext(Transfer& transfer);
  void StopWatching(uint32_t requestor);
  void EndTransfers();

  xcb_connection_t* x;
  uint32_t clipboard = 0, utf8String = 0, textPlain = 0, textPlainUtf8 = 0, incr = 0;
  QByteArray offered;
  std::vector<Transfer> transfers;
  // A reader that stops asking for pieces (it ended, or hangs) is given up after a while, so that
  // its text is not kept.
  QTimer idle;
};

}  // namespace vx
