// Handing the program's clipboard to the programs that read it: the list of targets, the time it
// was taken, and the text as UTF-8 or Latin-1. A text larger than a piece goes in pieces of a size
// that every reader and the server take, any number of transfers at once, each with its own
// time-out, all of one text sharing one copy of it.
#include <algorithm>
#include <new>

#include "platform/qt/x11_clipboard_impl.h"
#include "platform/qt/x11_selection_protocol.h"

namespace vx {

using x11::Clock;

namespace {

// Latin-1 for readers that ask for it: what it cannot hold becomes "?", one for each UTF-16 unit
// of the character, as Windows programs reading the text as ANSI see it. Null when there is no
// memory for it: the reader is refused, and nothing else is disturbed.
std::shared_ptr<const x11::Bytes> Latin1Of(const x11::Bytes& utf8) {
  auto latin1 = std::make_shared<x11::Bytes>();
  latin1->data.reset(new (std::nothrow) char[utf8.size]);
  if (latin1->data == nullptr) return nullptr;
  auto* in = reinterpret_cast<const unsigned char*>(utf8.data.get());
  char* out = latin1->data.get();
  for (size_t i = 0; i < utf8.size;) {
    // The program's own UTF-8, whole sequences only.
    const unsigned char lead = in[i];
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 1) {
      *out++ = char(lead);
    } else if (length == 2 && lead < 0xC4) {
      *out++ = char(((lead & 0x1F) << 6) | (in[i + 1] & 0x3F));
    } else {
      *out++ = '?';
      if (length == 4) *out++ = '?';
    }
    i += length;
  }
  latin1->size = size_t(out - latin1->data.get());
  return latin1;
}

}  // namespace

void X11Clipboard::Impl::Serve(const xcb_selection_request_event_t& request) {
  std::shared_ptr<const x11::Offer> current = CurrentOffer();
  if (request.selection != atoms.clipboard || request.owner != window || !current) {
    return NotifySelectionReader(x, request, XCB_NONE);
  }
  // A reader from before the conventions gave no property: the target names it.
  const xcb_atom_t property = request.property != XCB_NONE ? request.property : request.target;
  const xcb_atom_t target = request.target;
  auto put = [&](xcb_atom_t type, uint8_t format, uint32_t units, const void* data) {
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, property, type, format, units, data);
    NotifySelectionReader(x, request, property);
  };
  if (target == atoms.targets) {
    const xcb_atom_t offered[] = {atoms.targets,   atoms.timestamp, atoms.utf8String, atoms.textPlainUtf8,
                                  atoms.textPlain, XCB_ATOM_STRING, atoms.text};
    return put(XCB_ATOM_ATOM, 32, uint32_t(std::size(offered)), offered);
  }
  if (target == atoms.timestamp) return put(XCB_ATOM_INTEGER, 32, 1, &ownedSince);
  if (target == atoms.utf8String || target == atoms.textPlainUtf8 || target == atoms.textPlain) {
    return Send(request, property, target, current->utf8);
  }
  // TEXT leaves the encoding to the owner, and the type says which.
  if (target == atoms.text) return Send(request, property, atoms.utf8String, current->utf8);
  if (target == XCB_ATOM_STRING) {
    if (auto latin1 = Latin1For(current)) return Send(request, property, XCB_ATOM_STRING, std::move(latin1));
  }
  NotifySelectionReader(x, request, XCB_NONE);
}

std::shared_ptr<const x11::Bytes> X11Clipboard::Impl::Latin1For(const std::shared_ptr<const x11::Offer>& current) {
  // Kept while a transfer holds it; the next reader after that makes it again.
  if (latin1Offer.lock() == current) {
    if (std::shared_ptr<const x11::Bytes> made = latin1.lock()) return made;
  }
  std::shared_ptr<const x11::Bytes> made = Latin1Of(*current->utf8);
  if (made) {
    latin1Offer = current;
    latin1 = made;
  }
  return made;
}

void X11Clipboard::Impl::Send(const xcb_selection_request_event_t& request, xcb_atom_t property, xcb_atom_t type,
                              std::shared_ptr<const x11::Bytes> bytes) {
  if (bytes->size <= pieceBytes) {
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, property, type, 8, uint32_t(bytes->size),
                        bytes->data.get());
    return NotifySelectionReader(x, request, property);
  }
  // In pieces: the reader deletes the property to ask for each next one. Its window is watched for
  // that from before the announcement, and as long as any transfer to it runs.
  auto same = std::find_if(transfers.begin(), transfers.end(), [&](const x11::Transfer& t) {
    return t.requestor == request.requestor && t.property == property;
  });
  if (same != transfers.end()) transfers.erase(same);
  const bool watched = std::any_of(transfers.begin(), transfers.end(),
                                   [&](const x11::Transfer& t) { return t.requestor == request.requestor; });
  if (!watched) {
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x, request.requestor, XCB_CW_EVENT_MASK, &events);
  }
  const uint32_t size = uint32_t(std::min<size_t>(bytes->size, UINT32_MAX));
  xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, property, atoms.incr, 32, 1, &size);
  transfers.push_back({request.requestor, property, type, std::move(bytes), 0, Clock::now() + x11::kPeerTimeout});
  NotifySelectionReader(x, request, property);
}

void X11Clipboard::Impl::OnPropertyDeleted(const xcb_property_notify_event_t& notify) {
  auto transfer = std::find_if(transfers.begin(), transfers.end(), [&](const x11::Transfer& t) {
    return t.requestor == notify.window && t.property == notify.atom;
  });
  if (transfer == transfers.end()) return;
  // The last piece is followed by an empty one, which tells the reader the text is whole.
  const size_t piece = std::min(pieceBytes, transfer->bytes->size - transfer->sent);
  xcb_change_property(x, XCB_PROP_MODE_REPLACE, transfer->requestor, transfer->property, transfer->type, 8,
                      uint32_t(piece), transfer->bytes->data.get() + transfer->sent);
  xcb_flush(x);
  transfer->sent += piece;
  transfer->deadline = Clock::now() + x11::kPeerTimeout;
  if (piece == 0) EndTransfer(transfer);
}

void X11Clipboard::Impl::EndTransfer(std::vector<x11::Transfer>::iterator transfer) {
  const xcb_window_t requestor = transfer->requestor;
  transfers.erase(transfer);
  // The window stays watched while another transfer to it still runs.
  if (std::none_of(transfers.begin(), transfers.end(), [&](const x11::Transfer& t) { return t.requestor == requestor; })) {
    const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(x, requestor, XCB_CW_EVENT_MASK, &none);
    xcb_flush(x);
  }
}

}  // namespace vx
