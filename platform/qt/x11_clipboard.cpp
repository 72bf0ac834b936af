#include "platform/qt/x11_clipboard.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <new>

#include "platform/qt/x11_clipboard_impl.h"

namespace vx {

using x11::Clock;
using x11::Own;

X11Clipboard::Impl::~Impl() {
  Stop();
  if (x != nullptr) xcb_disconnect(x);
  if (wake >= 0) close(wake);
}

void X11Clipboard::Impl::Start(std::function<void()> change, std::function<void(bool reopened)> broke) {
  foreignChange = std::move(change);
  connectionBroke = std::move(broke);
  thread = std::thread([this] { Run(); });
}

void X11Clipboard::Impl::Stop() {
  if (!thread.joinable()) return;
  {
    std::lock_guard<std::mutex> guard(lock);
    stopping = true;
  }
  Wake();
  {
    std::unique_lock<std::mutex> guard(lock);
    if (!endedSignal.wait_for(guard, x11::kStopWait, [this] { return ended; })) {
      // The thread waits for a display that has stopped answering. The program's stop must not:
      // the connection, which has nothing left to do, is cut under the wait.
      shutdown(connectionFd, SHUT_RDWR);
    }
  }
  thread.join();
}

void X11Clipboard::Impl::Wake() {
  uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(wake, &one, sizeof one);
}

void X11Clipboard::Impl::AskToRead(std::function<void(ClipboardContent)> deliver) {
  {
    std::lock_guard<std::mutex> guard(lock);
    asked.push_back(std::move(deliver));
  }
  Wake();
}

std::shared_ptr<const x11::Offer> X11Clipboard::Impl::CurrentOffer() {
  std::lock_guard<std::mutex> guard(lock);
  return offer;
}

bool X11Clipboard::Impl::TakeOwnership(std::shared_ptr<const x11::Offer> placed) {
  bool taken;
  {
    std::lock_guard<std::mutex> connection(connectionLock);
    if (givenUp) return false;
    {
      // The offer is in place before the clipboard is ours, so that the first request finds it.
      std::lock_guard<std::mutex> guard(lock);
      offer = placed;
      ++takes;
    }
    xcb_set_selection_owner(x, window, atoms.clipboard, XCB_CURRENT_TIME);
    auto owner = x11::Own(xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, atoms.clipboard), nullptr));
    // No answer: the connection broke. The offer waits for the next one, which takes the clipboard
    // for it unless another program copied meanwhile, or the write fails when none can be had.
    taken = !owner || owner->owner == window;
  }
  // The reply may have brought events along, which the thread must not sleep on.
  Wake();
  if (taken) return true;
  std::lock_guard<std::mutex> guard(lock);
  if (offer == placed) offer.reset();
  return false;
}

void X11Clipboard::Impl::Run() {
  for (;;) {
    {
      std::lock_guard<std::mutex> guard(lock);
      if (stopping) break;
      for (auto& deliver : asked) waitingReads.push_back(std::move(deliver));
      asked.clear();
    }
    if (!reading && !waitingReads.empty()) {
      auto deliver = std::move(waitingReads.front());
      waitingReads.pop_front();
      StartReading(std::move(deliver));
      continue;
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      // An answer too large to take in loses the reading, not the program.
      try {
        Handle(*event);
      } catch (const std::bad_alloc&) {
        if (reading) FailReading();
      }
      std::free(event);
    }
    const Clock::time_point now = Clock::now();
    if (!broken && xcb_connection_has_error(x)) OnBroken(now);
    // Events may have come with the new connection's first answers.
    if (broken && Reconnect(now)) continue;
    Expire(now);
    const Clock::time_point next = NextDeadline();
    int timeout = -1;
    if (next != Clock::time_point::max()) {
      timeout = int(std::chrono::ceil<std::chrono::milliseconds>(std::max(next - now, Clock::duration(0))).count());
    }
    pollfd waits[3] = {{broken ? -1 : xcb_get_file_descriptor(x), POLLIN, 0},
                       {wake, POLLIN, 0},
                       {opening ? opening->Fd() : -1, POLLIN, 0}};
    poll(waits, 3, timeout);
    uint64_t told;
    [[maybe_unused]] ssize_t drained = read(wake, &told, sizeof told);
  }
  if (reading) FailReading();
  opening.reset();
  {
    std::lock_guard<std::mutex> guard(lock);
    ended = true;
  }
  endedSignal.notify_all();
}

void X11Clipboard::Impl::Handle(const xcb_generic_event_t& event) {
  const uint8_t type = event.response_type & 0x7F;
  if (type == fixesEvent + XCB_XFIXES_SELECTION_NOTIFY) {
    OnOwnerChange(reinterpret_cast<const xcb_xfixes_selection_notify_event_t&>(event));
    return;
  }
  switch (type) {
    case XCB_SELECTION_REQUEST:
      Serve(reinterpret_cast<const xcb_selection_request_event_t&>(event));
      return;
    case XCB_SELECTION_CLEAR:
      OnSelectionClear();
      return;
    case XCB_SELECTION_NOTIFY:
      OnSelectionNotify(reinterpret_cast<const xcb_selection_notify_event_t&>(event));
      return;
    case XCB_PROPERTY_NOTIFY: {
      auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
      if (notify.state == XCB_PROPERTY_DELETE) {
        OnPropertyDeleted(notify);
      } else if (reading && reading->inPieces && notify.window == reading->requestor && notify.atom == atoms.property) {
        OnNextPiece();
      }
      return;
    }
    default:
      // Errors (a reader's window that went away meanwhile) and everything else: nothing to do.
      return;
  }
}

void X11Clipboard::Impl::OnOwnerChange(const xcb_xfixes_selection_notify_event_t& change) {
  if (change.selection != atoms.clipboard) return;
  if (change.subtype != XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER) {
    // The owner went away (it ended, or closed its window); the display names no owner by then.
    // That is no new copy: what it handed over stands. A reading still waiting for it would wait
    // for nothing.
    if (reading) FailReading();
    return;
  }
  if (change.owner == window) {
    // The program's own write, which it has told of already.
    ownedSince = change.selection_timestamp;
    ++takesSeen;
    othersOwner = XCB_NONE;
    return;
  }
  // Another program's copy (or the clipboard emptied): told first, so that a reading it outdates
  // ends after the change is known.
  othersOwner = change.owner;
  foreignChange();
  if (reading && reading->owner != change.owner) FailReading();
}

void X11Clipboard::Impl::OnSelectionClear() {
  // Another program has taken the clipboard; transfers under way keep their own share of the text.
  // The display tells of takings in the order it did them: one of the program's own that it has not
  // told of yet came after this, and the offer placed for it stands. (Asking the display who owns
  // the clipboard now would race with a write on the UI thread, whose new offer the answer, already
  // on its way, would take away.)
  std::lock_guard<std::mutex> guard(lock);
  if (takesSeen == takes) offer.reset();
}

Clock::time_point X11Clipboard::Impl::NextDeadline() const {
  Clock::time_point next = reading ? reading->deadline : Clock::time_point::max();
  next = std::min(next, opening ? reconnectEnd : reconnectAt);
  for (const x11::Transfer& t : transfers) next = std::min(next, t.deadline);
  return next;
}

void X11Clipboard::Impl::Expire(Clock::time_point now) {
  if (reading && reading->deadline <= now) FailReading();
  for (auto t = transfers.begin(); t != transfers.end();) {
    if (t->deadline <= now) {
      EndTransfer(t);
      t = transfers.begin();
    } else {
      ++t;
    }
  }
}

std::unique_ptr<X11Clipboard> X11Clipboard::Open(const char* displayName, IEventLoop& ui,
                                                 std::chrono::milliseconds readingTime) {
  auto impl = std::make_shared<Impl>(ui, readingTime);
  if (!impl->Open(displayName)) return nullptr;
  std::unique_ptr<X11Clipboard> clipboard(new X11Clipboard(impl));
  impl->Start(
      [&ui, alive = std::weak_ptr<Impl>(impl), owner = clipboard.get()] {
        ui.RunOnUiThread([alive, owner] {
          if (!alive.expired()) owner->OnForeignChange();
        });
      },
      [&ui, alive = std::weak_ptr<Impl>(impl), owner = clipboard.get()](bool reopened) {
        ui.RunOnUiThread([alive, owner, reopened] {
          if (!alive.expired()) owner->NotifyBroken(reopened);
        });
      });
  return clipboard;
}

X11Clipboard::X11Clipboard(std::shared_ptr<Impl> impl) : impl(std::move(impl)) {}

X11Clipboard::~X11Clipboard() { impl->Stop(); }

void X11Clipboard::OnForeignChange() {
  ++sequence;
  NotifyChanged();
}

void X11Clipboard::ReadAsync(std::function<void(ClipboardContent)> done) {
  impl->AskToRead([&ui = impl->ui, alive = std::weak_ptr<Impl>(impl), done = std::move(done)](ClipboardContent content) {
    // Shared on its way, so that a large text moves from thread to thread and is never copied.
    auto found = std::make_shared<ClipboardContent>(std::move(content));
    ui.RunOnUiThread([alive, done, found] {
      if (!alive.expired()) done(std::move(*found));
    });
  });
}

ClipboardContent X11Clipboard::Read() {
  std::promise<ClipboardContent> found;
  std::future<ClipboardContent> content = found.get_future();
  impl->AskToRead([&found](ClipboardContent read) { found.set_value(std::move(read)); });
  return content.get();
}

namespace {

// The offer a write places; null when there was no memory for it.
struct PreparedOffer : IClipboard::Prepared {
  std::shared_ptr<const x11::Offer> offer;
};

}  // namespace

std::unique_ptr<IClipboard::Prepared> X11Clipboard::Prepare(std::wstring text) {
  auto prepared = std::make_unique<PreparedOffer>();
  try {
    auto bytes = std::make_shared<x11::Bytes>();
    bytes->data = std::make_unique_for_overwrite<char[]>(ClipboardUtf8Room(text.size()));
    TextPrint print;
    bytes->size = WriteClipboardUtf8(text, bytes->data.get(), print);
    prepared->offer = std::make_shared<const x11::Offer>(x11::Offer{std::move(bytes), print});
  } catch (const std::bad_alloc&) {
    // A result that cannot be placed is lost, not the program: the write fails.
  }
  return prepared;
}

std::optional<TextPrint> X11Clipboard::WritePrepared(std::unique_ptr<Prepared> prepared) {
  auto* ready = dynamic_cast<PreparedOffer*>(prepared.get());
  if (ready == nullptr || !ready->offer || !impl->TakeOwnership(ready->offer)) return std::nullopt;
  // Told here, inside the write, as the program's own; the thread passes over it when the display
  // tells of it.
  ++sequence;
  NotifyChanged();
  return ready->offer->print;
}

std::optional<TextPrint> X11Clipboard::WriteText(const std::wstring& text) { return WritePrepared(Prepare(text)); }

}  // namespace vx
