// Opening the component's connection to the display, and replacing one that broke: the display
// went away, or another program closed the connection (a program may kill any client). Bounded
// whatever the display does: an opening that is not answered in time is left to itself. On the new
// connection the program's last result is offered again while nobody else has copied, and a copy
// made while no connection was open is told of, so that it is read.
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

#include "platform/qt/x11_clipboard_impl.h"

namespace vx {

using x11::Clock;
using x11::Own;

bool x11::Atoms::Intern(xcb_connection_t* x) {
  const char* names[] = {"CLIPBOARD",  "TARGETS",       "TIMESTAMP",     "INCR",
                         "UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "TEXT",
                         "COMPOUND_TEXT", "text/uri-list", "VX_SELECTION"};
  xcb_atom_t* slots[] = {&clipboard, &targets,  &timestamp,    &incr,    &utf8String, &textPlainUtf8,
                         &textPlain, &text,     &compoundText, &uriList, &property};
  xcb_intern_atom_cookie_t cookies[std::size(names)];
  for (size_t i = 0; i < std::size(names); ++i) {
    cookies[i] = xcb_intern_atom(x, 0, uint16_t(std::strlen(names[i])), names[i]);
  }
  bool all = true;
  for (size_t i = 0; i < std::size(names); ++i) {
    auto reply = Own(xcb_intern_atom_reply(x, cookies[i], nullptr));
    if (reply) *slots[i] = reply->atom;
    all = all && reply;
  }
  return all;
}

x11::Link::~Link() {
  if (x != nullptr) xcb_disconnect(x);
}

bool x11::Link::Open(const std::string& displayName) {
  int screenNumber = 0;
  x = xcb_connect(displayName.c_str(), &screenNumber);
  if (xcb_connection_has_error(x)) return false;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  if (screens.rem == 0) return false;
  root = screens.data->root;
  const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(x, &xcb_xfixes_id);
  if (fixes == nullptr || !fixes->present) return false;
  fixesEvent = fixes->first_event;
  if (!Own(xcb_xfixes_query_version_reply(x, xcb_xfixes_query_version(x, 5, 0), nullptr))) return false;
  if (!atoms.Intern(x)) return false;
  pieceBytes = x11::PieceBytes(xcb_get_maximum_request_length(x));
  window = xcb_generate_id(x);
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(x, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  // A time of the display's own, told with a change that changes nothing: taking the clipboard at
  // that time takes it from nobody who copied after it. The only event that can come before the
  // changes of owner are asked for.
  xcb_change_property(x, XCB_PROP_MODE_APPEND, window, atoms.property, XCB_ATOM_STRING, 8, 0, nullptr);
  xcb_flush(x);
  for (;;) {
    auto event = Own(xcb_wait_for_event(x));
    if (!event) return false;
    if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
      openedAt = reinterpret_cast<const xcb_property_notify_event_t&>(*event).time;
      break;
    }
  }
  xcb_xfixes_select_selection_input(x, window, atoms.clipboard,
                                    XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                        XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                        XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
  // Asked after the changes are: a change after the answer is told as any other.
  auto current = Own(xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, atoms.clipboard), nullptr));
  if (!current) return false;
  owner = current->owner;
  return !xcb_connection_has_error(x);
}

struct x11::Opening::State {
  std::mutex lock;
  bool ended = false;
  bool abandoned = false;
  std::unique_ptr<Link> link;
  int fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() {
    if (fd >= 0) close(fd);
  }
  void End(std::unique_ptr<Link> opened) {
    {
      std::lock_guard<std::mutex> guard(lock);
      ended = true;
      if (abandoned) return;  // closed on the way out
      link = std::move(opened);
    }
    uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(fd, &one, sizeof one);
  }
};

x11::Opening::Opening(const std::string& displayName) : state(std::make_shared<State>()) {
  if (state->fd < 0) {
    state->ended = true;
    return;
  }
  try {
    std::thread([state = state, displayName] {
      auto link = std::make_unique<Link>();
      if (!link->Open(displayName)) link.reset();
      state->End(std::move(link));
    }).detach();
  } catch (const std::system_error&) {
    state->End(nullptr);
  }
}

x11::Opening::~Opening() {
  std::lock_guard<std::mutex> guard(state->lock);
  state->abandoned = true;
}

int x11::Opening::Fd() const { return state->fd; }

bool x11::Opening::Ended() const {
  std::lock_guard<std::mutex> guard(state->lock);
  return state->ended;
}

bool x11::Opening::WaitUntil(Clock::time_point deadline) const {
  for (;;) {
    if (Ended()) return true;
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return false;
    pollfd wait{state->fd, POLLIN, 0};
    poll(&wait, 1, int(std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count()));
  }
}

std::unique_ptr<x11::Link> x11::Opening::Take() {
  std::lock_guard<std::mutex> guard(state->lock);
  return std::move(state->link);
}

bool X11Clipboard::Impl::Open(const char* name) {
  // The display is named for good now, so that a connection opened again later reaches the same
  // one whatever becomes of $DISPLAY.
  if (name == nullptr) name = std::getenv("DISPLAY");
  if (name == nullptr) return false;
  displayName = name;
  wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake < 0) return false;
  x11::Opening opening(displayName);
  if (!opening.WaitUntil(Clock::now() + x11::kConnectTime)) return false;
  std::unique_ptr<x11::Link> link = opening.Take();
  if (!link) return false;
  // What is on the clipboard at the start is no copy to read.
  othersOwner = link->owner;
  std::lock_guard<std::mutex> guard(connectionLock);
  Adopt(*link);
  return true;
}

void X11Clipboard::Impl::Adopt(x11::Link& link) {
  std::swap(x, link.x);
  std::swap(root, link.root);
  std::swap(window, link.window);
  std::swap(fixesEvent, link.fixesEvent);
  std::swap(atoms, link.atoms);
  std::swap(pieceBytes, link.pieceBytes);
  std::lock_guard<std::mutex> guard(lock);
  connectionFd = xcb_get_file_descriptor(x);
}

void X11Clipboard::Impl::OnBroken(Clock::time_point now) {
  // What the connection carried ends with it; readings end empty until another is open.
  broken = true;
  transfers.clear();
  if (reading) FailReading();
  reconnectTries = 0;
  reconnectAt = now;
  reconnectEnd = now + x11::kConnectTime;
}

bool X11Clipboard::Impl::Reconnect(Clock::time_point now) {
  if (opening && !opening->Ended()) {
    if (now < reconnectEnd) return false;
    // A display that took the connection and does not answer it.
    opening.reset();
    GiveUp();
    return false;
  }
  if (opening) {
    std::unique_ptr<x11::Link> link = opening->Take();
    opening.reset();
    if (link) {
      Reconnected(*link);
      return true;
    }
    const Clock::time_point next = now + x11::kReconnectPause * reconnectTries;
    if (reconnectTries == x11::kReconnectTries || next >= reconnectEnd) {
      GiveUp();
    } else {
      reconnectAt = next;
    }
    return false;
  }
  if (reconnectAt <= now) {
    ++reconnectTries;
    reconnectAt = Clock::time_point::max();
    opening = std::make_unique<x11::Opening>(displayName);
  }
  return false;
}

void X11Clipboard::Impl::Reconnected(x11::Link& link) {
  const xcb_window_t owner = link.owner;
  const xcb_timestamp_t openedAt = link.openedAt;
  // Another program copied while no connection was open: the clipboard has an owner that is
  // neither the one known nor the program's old window (which the display may not have let go of
  // yet). A window that copied again meanwhile cannot be told from one that kept its copy.
  const bool othersCopy = owner != XCB_NONE && owner != window && owner != othersOwner;
  {
    // A write on the UI thread comes wholly before the new connection, and waits for its offer to
    // be placed there, or wholly after.
    std::lock_guard<std::mutex> connection(connectionLock);
    Adopt(link);
    std::shared_ptr<const x11::Offer> current;
    {
      std::lock_guard<std::mutex> guard(lock);
      // Takings asked for on the old connection are never told of.
      takesSeen = takes;
      current = offer;
    }
    // The display gave the program's clipboard away with the old connection: its last result, or
    // one written since the break, is offered again, unless another program copied meanwhile.
    if (current && !othersCopy) {
      TakeBack(current, openedAt);
    } else if (current) {
      std::lock_guard<std::mutex> guard(lock);
      offer.reset();
    }
  }
  // The broken connection went with the link.
  broken = false;
  reconnectAt = reconnectEnd = Clock::time_point::max();
  ownedSince = XCB_CURRENT_TIME;
  connectionBroke(true);
  if (othersCopy) {
    othersOwner = owner;
    foreignChange();
  }
}

void X11Clipboard::Impl::TakeBack(const std::shared_ptr<const x11::Offer>& current, xcb_timestamp_t time) {
  xcb_set_selection_owner(x, window, atoms.clipboard, time);
  auto owner = Own(xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, atoms.clipboard), nullptr));
  // This connection broke as well: the next one tries again.
  if (!owner) return;
  std::lock_guard<std::mutex> guard(lock);
  if (owner->owner == window) {
    // Counted before the display's word of it, which the thread handles after this.
    ++takes;
  } else if (offer == current) {
    // Another program copied after the time: the display tells of that as of any copy.
    offer.reset();
  }
}

void X11Clipboard::Impl::GiveUp() {
  reconnectAt = reconnectEnd = Clock::time_point::max();
  {
    std::lock_guard<std::mutex> connection(connectionLock);
    givenUp = true;
    std::lock_guard<std::mutex> guard(lock);
    offer.reset();
  }
  connectionBroke(false);
}

}  // namespace vx
