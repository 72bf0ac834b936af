// A CLIPBOARD owner, or reader, with exactly the behaviour an end-to-end case needs, where xclip
// and xsel cannot be made to misbehave on purpose. Offers UTF8_STRING only. Modes:
//   silent                  takes the selection and never answers a request
//   dies-mid-incr TEXT      sends TEXT incrementally and exits after its first piece
//   announces-too-much TEXT sends TEXT incrementally, in two pieces, announcing 4 GB
//   replaced-mid-read OLD NEW
//                           owns OLD; when a reader asks for the text, a second window of this
//                           program takes the selection with NEW before OLD is sent, so that the
//                           reader gets OLD after the clipboard already holds NEW; prints
//                           "replaced" then
//   targets-in-pieces       answers TARGETS in pieces of 1 MiB, up to 1 GiB, as long as the reader
//                           takes them; prints "abandoned" when the reader's window goes away
//                           before the end, "sent" after it
//   window NAME             takes no selection: shows a plain window titled NAME at (0, 600) that
//                           a window manager can activate, until it is killed
//   kill-owner              takes no selection: closes the connection of the program that owns the
//                           clipboard, as xkill does to a window's program, and exits
//   await-reading           takes no selection: prints "read" and exits once a reading of the
//                           clipboard has ended, that is, once a reader's window of 1 x 1 at
//                           (0, 0), made after this started, is destroyed (a reader makes one for
//                           each reading; other programs' windows of that size live until they end)
//   asks-unread N TARGET    takes no selection: asks the clipboard's owner for TARGET N times at
//                           once, each into a property of its own, and reads none of the answers;
//                           prints "asked" once all are answered, and stays until it is killed
//   relay                   takes no selection: a display of its own that passes every connection
//                           on to this one; prints its name (":N"), then "ready". From SIGUSR1 on
//                           it holds every new connection, never answering it, as a display that
//                           has stopped answering: prints "holding", then "held" for each. Ends on
//                           SIGTERM
// Prints "ready" once it owns the selection (or shows its window), and "asked" at the first request
// for it; exits when it loses it, or at the end of its part.
#include <poll.h>
#include <pthread.h>
#include <xcb/xcb.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/qt/x11_selection_protocol.h"
#include "tests/x11/display_relay.h"

namespace {

xcb_connection_t* x;
xcb_screen_t* screen;
xcb_atom_t clipboard, targets, utf8, incr;

xcb_atom_t Atom(const char* name) {
  xcb_atom_t atom = vx::InternAtom(x, name);
  if (atom == XCB_NONE) std::exit(2);
  return atom;
}

xcb_window_t TakeSelection() {
  xcb_window_t window = xcb_generate_id(x);
  xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_set_selection_owner(x, window, clipboard, XCB_CURRENT_TIME);
  std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
      xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, clipboard), nullptr), &std::free);
  if (!owner || owner->owner != window) std::exit(2);
  return window;
}

// Another program's top-level window, for a case that needs the focus to go elsewhere.
void ShowWindow(const char* name) {
  xcb_window_t window = xcb_generate_id(x);
  const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_EXPOSURE};
  xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 0, 600, 200, 200, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                    values);
  const uint32_t size = uint32_t(std::strlen(name));
  xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, size, name);
  xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, Atom("_NET_WM_NAME"), utf8, 8, size, name);
  // WM_HINTS with input set, so that the window manager gives it the focus when it is activated.
  const uint32_t hints[9] = {1, 1};
  xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
  // Where it was asked to be, not where the window manager would put it.
  const uint32_t normal[18] = {1 | 4};  // USPosition | PPosition
  xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                      normal);
  xcb_map_window(x, window);
  xcb_flush(x);
}

void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
  vx::NotifySelectionReader(x, request, property);
}

void Put(const xcb_selection_request_event_t& request, xcb_atom_t type, uint8_t format, uint32_t units,
         const void* data) {
  xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, request.property, type, format, units, data);
}

// Answers TARGETS; for the text, hands the request to serve. Anything else is refused.
template <typename Serve>
bool Answer(const xcb_selection_request_event_t& request, Serve serve) {
  if (request.target == targets) {
    xcb_atom_t offered[] = {targets, utf8};
    Put(request, XCB_ATOM_ATOM, 32, 2, offered);
    Notify(request, request.property);
    return true;
  }
  if (request.target == utf8) return serve(request);
  Notify(request, XCB_NONE);
  return true;
}

void SendWhole(const xcb_selection_request_event_t& request, std::string_view text) {
  Put(request, utf8, 8, uint32_t(text.size()), text.data());
  Notify(request, request.property);
}

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;
// Requests that came while a text was being sent in pieces; answered after it.
std::deque<Event> waiting;

// Waits for the next event from the server; exits when the connection breaks.
Event Arriving() {
  xcb_generic_event_t* event = xcb_wait_for_event(x);
  if (event == nullptr) std::exit(0);
  return {event, &std::free};
}

// The next event to handle: a request that waited first.
Event Next() {
  if (waiting.empty()) return Arriving();
  Event event = std::move(waiting.front());
  waiting.pop_front();
  return event;
}

// An event about the reader's window, told apart from the rest while a text is sent in pieces.
enum class ReaderEvent { kDeleted, kGone, kOther };
ReaderEvent Watch(Event event, const xcb_selection_request_event_t& request) {
  const uint8_t type = event->response_type & 0x7F;
  if (type == XCB_SELECTION_CLEAR) std::exit(0);
  if (type == XCB_SELECTION_REQUEST) {
    waiting.push_back(std::move(event));
    return ReaderEvent::kOther;
  }
  if (type == XCB_DESTROY_NOTIFY &&
      reinterpret_cast<const xcb_destroy_notify_event_t&>(*event).window == request.requestor) {
    return ReaderEvent::kGone;
  }
  if (type != XCB_PROPERTY_NOTIFY) return ReaderEvent::kOther;
  auto& p = reinterpret_cast<const xcb_property_notify_event_t&>(*event);
  const bool deleted = p.window == request.requestor && p.atom == request.property && p.state == XCB_PROPERTY_DELETE;
  return deleted ? ReaderEvent::kDeleted : ReaderEvent::kOther;
}

// A list of targets as no real owner sends it: in pieces, 1 GiB of atoms in all.
void SendTargetsInPieces(const xcb_selection_request_event_t& request) {
  constexpr uint32_t kPieceAtoms = (1 << 20) / 4, kPieces = 1024;
  const std::vector<xcb_atom_t> piece(kPieceAtoms, utf8);
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, request.requestor, XCB_CW_EVENT_MASK, &events);
  const uint32_t announced = kPieceAtoms * 4 * kPieces;
  Put(request, incr, 32, 1, &announced);
  Notify(request, request.property);
  for (uint32_t sent = 0; sent <= kPieces; ++sent) {
    for (ReaderEvent e = ReaderEvent::kOther; e != ReaderEvent::kDeleted;) {
      e = Watch(Arriving(), request);
      if (e == ReaderEvent::kGone) {
        std::puts("abandoned");
        std::fflush(stdout);
        return;
      }
    }
    Put(request, XCB_ATOM_ATOM, 32, sent < kPieces ? kPieceAtoms : 0, piece.data());
    xcb_flush(x);
  }
  std::puts("sent");
  std::fflush(stdout);
}

// A reader that asks and never takes what it is given.
void AskUnread(int count, xcb_atom_t target) {
  xcb_window_t window = xcb_generate_id(x);
  xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  for (int i = 0; i < count; ++i) {
    const std::string property = "VX_UNREAD_" + std::to_string(i);
    xcb_convert_selection(x, window, clipboard, target, Atom(property.c_str()), XCB_CURRENT_TIME);
  }
  xcb_flush(x);
  for (int answered = 0; answered < count;) {
    if ((Arriving()->response_type & 0x7F) == XCB_SELECTION_NOTIFY) ++answered;
  }
  std::puts("asked");
  std::fflush(stdout);
  while (Arriving()) {
  }
}

void Say(const char* line) {
  std::puts(line);
  std::fflush(stdout);
}

// A display of its own in front of this one (the mode "relay").
int Relay() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int s : {SIGUSR1, SIGTERM, SIGINT}) sigaddset(&signals, s);
  // Blocked before the relay's thread starts, which keeps the mask: only the wait below takes them.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  vx::test::DisplayRelay relay;
  if (relay.Name().empty()) return 2;
  relay.OnHeld([] { Say("held"); });
  Say(relay.Name().c_str());
  Say("ready");
  for (;;) {
    int got = 0;
    if (sigwait(&signals, &got) != 0 || got != SIGUSR1) return 0;
    relay.Hold();
    Say("holding");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "relay") return Relay();
  int screenNumber = 0;
  x = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(x)) return 2;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  screen = screens.data;
  clipboard = Atom("CLIPBOARD");
  targets = Atom("TARGETS");
  utf8 = Atom("UTF8_STRING");
  incr = Atom("INCR");

  if (mode == "kill-owner") {
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, clipboard), nullptr), &std::free);
    if (!owner || owner->owner == XCB_NONE) return 1;
    xcb_kill_client(x, owner->owner);
    // Done once the server has answered a request sent after it.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    std::puts("ready");
    return 0;
  }

  if (mode == "await-reading") {
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &events);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    std::puts("ready");
    std::fflush(stdout);
    std::vector<xcb_window_t> readers;
    for (;;) {
      Event event = Arriving();
      const uint8_t type = event->response_type & 0x7F;
      if (type == XCB_CREATE_NOTIFY) {
        auto& created = reinterpret_cast<xcb_create_notify_event_t&>(*event);
        if (created.x == 0 && created.y == 0 && created.width == 1 && created.height == 1) {
          readers.push_back(created.window);
        }
      } else if (type == XCB_DESTROY_NOTIFY) {
        auto& destroyed = reinterpret_cast<xcb_destroy_notify_event_t&>(*event);
        if (std::find(readers.begin(), readers.end(), destroyed.window) != readers.end()) {
          std::puts("read");
          return 0;
        }
      }
    }
  }

  if (mode == "window" && argc > 2) {
    ShowWindow(argv[2]);
    std::puts("ready");
    std::fflush(stdout);
    while (Next()) {
    }
    return 0;
  }

  if (mode == "asks-unread" && argc > 3) {
    AskUnread(std::atoi(argv[2]), Atom(argv[3]));
    return 0;
  }

  xcb_window_t first = TakeSelection();
  std::puts("ready");
  std::fflush(stdout);
  xcb_window_t second = XCB_NONE;
  bool asked = false;
  for (;;) {
    auto event = Next();
    const uint8_t type = event->response_type & 0x7F;
    if (type == XCB_SELECTION_CLEAR) {
      auto& clear = reinterpret_cast<xcb_selection_clear_event_t&>(*event);
      if (clear.owner == (second != XCB_NONE ? second : first)) return 0;
      continue;
    }
    if (type != XCB_SELECTION_REQUEST) continue;
    auto& request = reinterpret_cast<xcb_selection_request_event_t&>(*event);
    if (!asked) {
      asked = true;
      std::puts("asked");
      std::fflush(stdout);
    }
    if (mode == "silent") continue;
    const bool dies = mode == "dies-mid-incr";
    if ((dies || mode == "announces-too-much") && argc > 2) {
      Answer(request, [&](const xcb_selection_request_event_t& r) {
        std::string_view text = argv[2];
        const uint32_t size = uint32_t(text.size()), announced = dies ? size : 0xFFFFFFFFu;
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(x, r.requestor, XCB_CW_EVENT_MASK, &events);
        Put(r, incr, 32, 1, &announced);
        Notify(r, r.property);
        // The reader deletes the announcement to ask for the first piece, and each piece to ask
        // for the next; an empty piece ends the text. The dying owner sends one piece only.
        std::vector<std::string_view> pieces = {text.substr(0, size / 2), text.substr(size / 2), {}};
        for (std::string_view piece : pieces) {
          for (;;) {
            Event next = Arriving();
            const uint8_t type = next->response_type & 0x7F;
            if (type == XCB_SELECTION_REQUEST) waiting.push_back(std::move(next));
            if (type != XCB_PROPERTY_NOTIFY) continue;
            auto& p = reinterpret_cast<xcb_property_notify_event_t&>(*next);
            if (p.window == r.requestor && p.atom == r.property && p.state == XCB_PROPERTY_DELETE) break;
          }
          Put(r, utf8, 8, uint32_t(piece.size()), piece.data());
          xcb_flush(x);
          if (dies) std::exit(0);
        }
        return true;
      });
      continue;
    }
    if (mode == "targets-in-pieces") {
      if (request.target == targets) {
        SendTargetsInPieces(request);
      } else {
        Notify(request, XCB_NONE);
      }
      continue;
    }
    if (mode == "replaced-mid-read" && argc > 3) {
      Answer(request, [&](const xcb_selection_request_event_t& r) {
        if (r.owner == first && second == XCB_NONE) {
          second = TakeSelection();
          // Time for everyone watching the clipboard to hear of the new owner first.
          xcb_flush(x);
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
          SendWhole(r, argv[2]);
          std::puts("replaced");
          std::fflush(stdout);
        } else {
          SendWhole(r, r.owner == first ? argv[2] : argv[3]);
        }
        return true;
      });
      continue;
    }
    return 2;
  }
}
