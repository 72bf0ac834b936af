#pragma once
// Tells the reader of a selection where its answer is: the property, or none when refused.
#include <xcb/xcb.h>

namespace vx {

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
