#include "platform/qt/x11_selection_server.h"

#include <xcb/xcb.h>

#include <algorithm>

#include "platform/qt/x11_selection_protocol.h"

namespace vx {

namespace {

// As long as a reader may take to ask for the next piece: the toolkit's own clipboard time-out.
constexpr int kReaderTimeoutMs = 5000;

}  // namespace

X11SelectionServer::X11SelectionServer(xcb_connection_t* connection) : x(connection) {
  clipboard = InternAtom(x, "CLIPBOARD");
  utf8String = InternAtom(x, "UTF8_STRING");
  textPlain = InternAtom(x, "text/plain");
  textPlainUtf8 = InternAtom(x, "text/plain;charset=utf-8");
  incr = InternAtom(x, "INCR");
  idle.setSingleShot(true);
  idle.setInterval(kReaderTimeoutMs);
  connect(&idle, &QTimer::timeout, this, [this] { EndTransfers(); });
}

X11SelectionServer::~X11SelectionServer() { EndTransfers(); }

void X11SelectionServer::Offer(const QByteArray& text) {
  // A reader halfway through the previous text still gets all of it: each transfer keeps its own
  // share of the bytes until it ends, or its reader stops asking.
  offered = text;
}

void X11SelectionServer::StopWatching(uint32_t requestor) {
  const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
  xcb_change_window_attributes(x, requestor, XCB_CW_EVENT_MASK, &none);
}

void X11SelectionServer::EndTransfers() {
  for (const Transfer& t : transfers) StopWatching(t.requestor);
  if (!transfers.empty()) xcb_flush(x);
  transfers.clear();
}

bool X11SelectionServer::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  switch (event->response_type & 0x7F) {
    case XCB_SELECTION_REQUEST:
      return Serve(*reinterpret_cast<xcb_selection_request_event_t*>(event));
    case XCB_PROPERTY_NOTIFY: {
      // A reader deletes the property to ask for the next piece.
      auto& notify = *reinterpret_cast<xcb_property_notify_event_t*>(event);
      if (notify.state != XCB_PROPERTY_DELETE) return false;
      auto found = std::find_if(transfers.begin(), transfers.end(), [&](const Transfer& t) {
        return t.requestor == notify.window && t.property == notify.atom;
      });
      if (found == transfers.end()) return false;
      if (SendNext(*found)) {
        StopWatching(found->requestor);
        xcb_flush(x);
        transfers.erase(found);
      }
      return true;
    }
    default:
      return false;
  }
}

bool X11SelectionServer::Serve(const xcb_selection_request_event_t& request) {
  // Only what the toolkit would send in pieces too large for some readers; a request on a
  // connection of this program is made to the toolkit's clipboard window, which holds this text.
  if (request.selection != clipboard || offered.size() <= kPieceBytes) return false;
  if (request.target != utf8String && request.target != textPlain && request.target != textPlainUtf8) return false;
  // A reader from before the conventions gave the property: the target names it.
  const uint32_t property = request.property != XCB_NONE ? request.property : request.target;
  std::erase_if(transfers, [&](const Transfer& t) { return t.requestor == request.requestor && t.property == property; });
  transfers.push_back({request.requestor, property, request.target, offered});

  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(x, request.requestor, XCB_CW_EVENT_MASK, &events);
  const uint32_t size = uint32_t(offered.size());
  xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, property, incr, 32, 1, &size);
  NotifySelectionReader(x, request, property);
  idle.start();
  return true;
}

bool X11SelectionServer::SendNext(Transfer& transfer) {
  // The last piece is followed by an empty one, which tells the reader the text is whole.
  const int piece = std::min(kPieceBytes, int(transfer.text.size()) - transfer.sent);
  xcb_change_property(x, XCB_PROP_MODE_REPLACE, transfer.requestor, transfer.property, transfer.type, 8,
                      uint32_t(piece), transfer.text.constData() + transfer.sent);
  xcb_flush(x);
  transfer.sent += piece;
  idle.start();
  return piece == 0;
}

}  // namespace vx
