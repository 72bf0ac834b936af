#pragma once
// The small requests of the X selection protocol that the program's own X11 code and the test
// owner both make.
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace vx {

// The atom of this name, made if the server does not know it yet; XCB_NONE when the server did
// not answer.
inline xcb_atom_t InternAtom(xcb_connection_t* x, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
  return reply ? reply->atom : XCB_NONE;
}

// Tells the reader of a selection where its answer is: the property, or none when refused.
inline void NotifySelectionReader(xcb_connection_t* x, const xcb_selection_request_event_t& request,
                                  xcb_atom_t property) {
  xcb_selection_notify_event_t notify{};
  notify.response_type = XCB_SELECTION_NOTIFY;
  notify.time = request.time;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  notify.property = property;
  xcb_send_event(x, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
  xcb_flush(x);
}

}  // namespace vx
