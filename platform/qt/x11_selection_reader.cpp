#include "platform/qt/x11_selection_reader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string_view>
#include <vector>

#include "engine/limits.h"

namespace vx {

namespace {

// How long an owner may take to answer a request, or to hand over the next piece of a large text:
// the toolkit's own clipboard time-out.
constexpr std::chrono::milliseconds kOwnerTimeout(5000);

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &std::free);
}

enum class Transfer { kDone, kRefused, kFailed };

}  // namespace

struct X11SelectionReader::Connection {
  xcb_connection_t* x = nullptr;
  xcb_window_t window = 0;
  xcb_atom_t clipboard = 0, targets = 0, utf8String = 0, textPlainUtf8 = 0, uriList = 0, mozUrl = 0, incr = 0,
             property = 0;

  ~Connection() {
    if (x != nullptr) xcb_disconnect(x);
  }

  bool Open() {
    int screenNumber = 0;
    x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) return false;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    if (screens.rem == 0) return false;
    window = xcb_generate_id(x);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    const char* names[] = {"CLIPBOARD", "TARGETS", "UTF8_STRING", "text/plain;charset=utf-8",
                           "text/uri-list", "text/x-moz-url", "INCR", "VX_SELECTION"};
    xcb_atom_t* atoms[] = {&clipboard, &targets, &utf8String, &textPlainUtf8, &uriList, &mozUrl, &incr, &property};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (size_t i = 0; i < std::size(names); ++i) {
      cookies[i] = xcb_intern_atom(x, 0, uint16_t(std::strlen(names[i])), names[i]);
    }
    for (size_t i = 0; i < std::size(names); ++i) {
      auto reply = Own(xcb_intern_atom_reply(x, cookies[i], nullptr));
      if (!reply) return false;
      *atoms[i] = reply->atom;
    }
    return true;
  }
};

X11SelectionReader::X11SelectionReader() : stopEvent(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

X11SelectionReader::~X11SelectionReader() {
  if (stopEvent >= 0) close(stopEvent);
}

void X11SelectionReader::Cancel() {
  cancelled = true;
  GiveUp();
}

void X11SelectionReader::GiveUp() {
  uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(stopEvent, &one, sizeof one);
}

namespace {

// Waits for the first event that the test accepts; null on time-out, when told to stop, or on a
// broken connection. Other events are dropped: this connection asks for nothing else.
using Event = Reply<xcb_generic_event_t>;
Event WaitFor(xcb_connection_t* x, int stopEvent, const std::function<bool(const xcb_generic_event_t&)>& wanted) {
  const auto deadline = std::chrono::steady_clock::now() + kOwnerTimeout;
  for (;;) {
    while (xcb_generic_event_t* raw = xcb_poll_for_event(x)) {
      Event event = Own(raw);
      if (wanted(*event)) return event;
    }
    if (xcb_connection_has_error(x)) return Event(nullptr, &std::free);
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return Event(nullptr, &std::free);
    pollfd waits[2] = {{xcb_get_file_descriptor(x), POLLIN, 0}, {stopEvent, POLLIN, 0}};
    if (poll(waits, 2, int(left.count()) + 1) < 0) continue;
    if (waits[1].revents != 0) return Event(nullptr, &std::free);
  }
}

// Asks the owner for the selection in one target and hands the data to the sink as it comes:
// at once, or in pieces when the owner sends it incrementally. sizeHint is told the size the owner
// announces before the data comes, and whether that is only a lower bound (in pieces).
Transfer Convert(xcb_connection_t* x, xcb_window_t window, xcb_atom_t selection,
                 xcb_atom_t target, xcb_atom_t property, xcb_atom_t incr, int stopEvent,
                 const std::function<void(size_t, bool)>& sizeHint, const std::function<void(std::string_view)>& sink) {
  xcb_convert_selection(x, window, selection, target, property, XCB_CURRENT_TIME);
  xcb_flush(x);
  Event notified = WaitFor(x, stopEvent, [&](const xcb_generic_event_t& e) {
    if ((e.response_type & 0x7F) != XCB_SELECTION_NOTIFY) return false;
    auto& n = reinterpret_cast<const xcb_selection_notify_event_t&>(e);
    return n.requestor == window && n.selection == selection && n.target == target;
  });
  if (!notified) return Transfer::kFailed;
  if (reinterpret_cast<xcb_selection_notify_event_t&>(*notified).property == XCB_NONE) return Transfer::kRefused;

  // Reading a property with delete set is also what asks an incremental owner for the next piece.
  auto take = [&] {
    return Own(xcb_get_property_reply(
        x, xcb_get_property(x, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4), nullptr));
  };
  auto bytesOf = [](xcb_get_property_reply_t& reply) {
    return std::string_view(static_cast<const char*>(xcb_get_property_value(&reply)),
                            size_t(xcb_get_property_value_length(&reply)));
  };
  auto first = take();
  if (!first) return Transfer::kFailed;
  if (first->type != incr) {
    sizeHint(size_t(xcb_get_property_value_length(first.get())), false);
    sink(bytesOf(*first));
    return Transfer::kDone;
  }
  // The size announced with a text in pieces is a lower bound, and some owners announce none.
  uint32_t announced = 0;
  if (xcb_get_property_value_length(first.get()) >= 4) {
    std::memcpy(&announced, xcb_get_property_value(first.get()), sizeof announced);
  }
  sizeHint(announced, true);
  first.reset();
  for (;;) {
    Event piece = WaitFor(x, stopEvent, [&](const xcb_generic_event_t& e) {
      if ((e.response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
      auto& p = reinterpret_cast<const xcb_property_notify_event_t&>(e);
      return p.window == window && p.atom == property && p.state == XCB_PROPERTY_NEW_VALUE;
    });
    if (!piece) return Transfer::kFailed;
    auto reply = take();
    if (!reply) return Transfer::kFailed;
    if (xcb_get_property_value_length(reply.get()) == 0) return Transfer::kDone;
    sink(bytesOf(*reply));
  }
}

}  // namespace

std::optional<ClipboardContent> X11SelectionReader::Read() {
  // A text that cannot be taken in (memory runs out) is lost, not the program; what is left of its
  // transfer must not meet the next reading.
  try {
    return ReadOnce();
  } catch (const std::bad_alloc&) {
    connection.reset();
    return ClipboardContent{};
  }
}

std::optional<ClipboardContent> X11SelectionReader::ReadOnce() {
  // A give-up meant for an earlier reading: this one begins after the change that caused it.
  uint64_t told;
  [[maybe_unused]] ssize_t drained = read(stopEvent, &told, sizeof told);
  if (cancelled) return std::nullopt;
  if (!connection) {
    connection = std::make_unique<Connection>();
    if (!connection->Open()) {
      connection.reset();
      return std::nullopt;
    }
  }
  Connection& c = *connection;
  xcb_connection_t* x = c.x;
  ClipboardContent content;

  auto owner = Own(xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, c.clipboard), nullptr));
  if (!owner) {
    connection.reset();
    return std::nullopt;
  }
  if (owner->owner == XCB_NONE) return content;

  std::string targetBytes;
  Transfer asked = Convert(x, c.window, c.clipboard, c.targets, c.property, c.incr, stopEvent,
                           [](size_t, bool) {}, [&](std::string_view piece) { targetBytes.append(piece); });
  if (asked == Transfer::kFailed) {
    // A late answer must not be taken for the next reading's: start that on a fresh connection.
    connection.reset();
    return content;
  }
  std::vector<xcb_atom_t> offered(targetBytes.size() / sizeof(xcb_atom_t));
  std::memcpy(offered.data(), targetBytes.data(), offered.size() * sizeof(xcb_atom_t));
  auto offers = [&](xcb_atom_t atom) { return std::find(offered.begin(), offered.end(), atom) != offered.end(); };
  if (offered.empty()) return content;
  if (offers(c.uriList) || offers(c.mozUrl)) return std::nullopt;
  // The toolkit asks for the target that names its character set first, then for UTF8_STRING,
  // whose owners may end the text with a NUL that is not part of it.
  const bool named = offers(c.textPlainUtf8);
  if (!named && !offers(c.utf8String)) return std::nullopt;

  content.kind = ClipboardContent::Kind::kText;
  std::unique_ptr<EngineTextBuilder> builder;
  bool heldNul = false;
  auto ensureBuilder = [&](size_t expectedBytes, bool lowerBound) {
    if (builder) return;
    // A LF takes a CR with it, and most texts have far fewer line feeds than one in eight bytes.
    size_t expected = expectedBytes + expectedBytes / 8;
    if (!lowerBound) {
      builder = std::make_unique<EngineTextBuilder>(expected);
      return;
    }
    // An owner that sends in pieces tells only a lower bound, often one piece's size or none.
    // Grown piece by piece, a large text would be copied again and again into fresh memory; room
    // for the longest text a command takes is set aside instead, address space only until it is
    // written. What the owner announces is its word only, and is believed up to that room: a text
    // that is larger still grows as it comes.
    constexpr size_t kRoom = kMaxCommandLength + kMaxCommandLineFeeds;
    expected = std::min(expected, kRoom);
    builder = std::make_unique<EngineTextBuilder>(expected, kRoom);
  };
  Transfer got = Convert(x, c.window, c.clipboard, named ? c.textPlainUtf8 : c.utf8String, c.property, c.incr,
                         stopEvent, ensureBuilder, [&](std::string_view piece) {
                           ensureBuilder(piece.size(), false);
                           if (heldNul) builder->AddUtf8(std::string_view("\0", 1));
                           heldNul = !named && !piece.empty() && piece.back() == '\0';
                           if (heldNul) piece.remove_suffix(1);
                           builder->AddUtf8(piece);
                         });
  if (got == Transfer::kFailed) connection.reset();
  if (got != Transfer::kDone || !builder) return content;
  content.text = builder->Finish();
  content.print = builder->Print();
  return content;
}

}  // namespace vx
