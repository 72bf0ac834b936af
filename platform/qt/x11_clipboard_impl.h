#pragma once
// The inside of X11Clipboard, shared by its four files: the thread and the program's takings
// (x11_clipboard.cpp), opening connections and replacing one that broke
// (x11_clipboard_connection.cpp), the reading of another owner's text (x11_clipboard_reading.cpp)
// and the serving of the program's own (x11_clipboard_serving.cpp). What the lock guards is shared
// with the other threads; what follows it is the clipboard thread's alone.
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/x11_clipboard.h"
#include "platform/uri_list.h"

namespace vx {

namespace x11 {

using Clock = std::chrono::steady_clock;

// How long another program may take to answer a request, or to ask for or hand over the next piece
// of a text in pieces.
inline constexpr std::chrono::milliseconds kPeerTimeout(5000);

// The most atoms a list of targets may name: a real one names a few dozen.
inline constexpr size_t kMaxTargets = 4096;

// An answer is taken from its property this much at a time, however large the owner made it. Its
// reply stays under the size from which the program has malloc map each block on its own (4 MiB,
// host/large_blocks.cpp): freed, it serves the next chunk warm, where a block mapped anew for each
// chunk cost a page fault for every 4 KiB of the copy.
inline constexpr uint32_t kChunkBytes = (4 << 20) - (64 << 10);

// Pieces of a text handed over in pieces: no larger than every reader takes (xsel takes at most
// 4 MB from one property), nor than one request of this server carries. The server's maximum is
// in 4-byte units and counts the ChangeProperty request's own 24 bytes, and 4 more when the request
// is sent as a big one.
inline constexpr size_t kPieceBytes = 256 * 1024;
inline size_t PieceBytes(uint32_t maximumRequestUnits) {
  constexpr uint32_t kHeaderUnits = (24 + 4) / 4;
  if (maximumRequestUnits <= kHeaderUnits) return 4;
  return std::min(kPieceBytes, size_t(maximumRequestUnits - kHeaderUnits) * 4);
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &std::free);
}

// How long opening a connection may take: its set-up and the few questions that follow. A display
// that takes the connection and never answers costs this much, then the opening is left to itself.
// A broken connection is replaced within the same time from the break, or given up.
inline constexpr std::chrono::milliseconds kConnectTime(5000);
// A broken connection is opened again at once, then after pauses growing by this much, this many
// times at most, while the time to replace it lasts.
inline constexpr std::chrono::milliseconds kReconnectPause(1000);
inline constexpr int kReconnectTries = 3;
// How long the stop waits for the clipboard's thread before it cuts the connection under a request
// that the display does not answer, which ends the thread's wait at once.
inline constexpr std::chrono::milliseconds kStopWait(500);

struct Atoms {
  xcb_atom_t clipboard = 0, targets = 0, timestamp = 0, incr = 0, utf8String = 0, textPlainUtf8 = 0,
             textPlain = 0, text = 0, compoundText = 0, uriList = 0, property = 0;
  bool Intern(xcb_connection_t* x);
};

// A connection of the component's own to the display, with the window that owns the clipboard for
// the program's writes and hears of every change of owner. Closed when it goes.
struct Link {
  xcb_connection_t* x = nullptr;
  xcb_window_t root = XCB_NONE;
  xcb_window_t window = XCB_NONE;
  uint8_t fixesEvent = 0;
  Atoms atoms;
  size_t pieceBytes = kPieceBytes;  // what one request of this server can carry
  // The clipboard's owner when the link was opened, and a time of the display's from just before.
  xcb_window_t owner = XCB_NONE;
  xcb_timestamp_t openedAt = XCB_CURRENT_TIME;
  Link() = default;
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;
  ~Link();
  // Blocks as long as the display takes to answer: see Opening.
  bool Open(const std::string& displayName);
};

// A link opened on a thread of its own, so that a display that takes the connection and never
// answers holds that thread alone: the opening is then left to end by itself, and whatever it
// opens after all is closed again.
class Opening {
 public:
  explicit Opening(const std::string& displayName);
  ~Opening();
  Opening(const Opening&) = delete;
  Opening& operator=(const Opening&) = delete;
  // Readable once the opening has ended.
  int Fd() const;
  bool Ended() const;
  // Whether it ended before the time came.
  bool WaitUntil(Clock::time_point deadline) const;
  // Once ended: the link, or null when none could be opened.
  std::unique_ptr<Link> Take();

 private:
  struct State;
  std::shared_ptr<State> state;
};

// Bytes that several transfers may share while the clipboard moves on.
struct Bytes {
  std::unique_ptr<char[]> data;
  size_t size = 0;
};

// What the program has placed on the clipboard: its text as UTF-8, and the print of what reading
// it gives.
struct Offer {
  std::shared_ptr<const Bytes> utf8;
  TextPrint print;
};

// A reading of another program's clipboard, step by step as the owner's answers come.
struct Reading {
  std::function<void(ClipboardContent)> deliver;
  xcb_window_t owner = XCB_NONE;
  // A window of the reading's own, so that a late answer meant for it never meets another reading.
  xcb_window_t requestor = XCB_NONE;
  std::vector<xcb_atom_t> wanted;  // targets still to ask for, best first
  xcb_atom_t asked = XCB_NONE;
  bool inPieces = false;
  Clock::time_point deadline;  // of the owner's next answer or piece, never past the end
  Clock::time_point end;       // of the whole reading, however the owner keeps it going
  std::string targetList;
  std::optional<UriListReader> fileList;
  std::unique_ptr<EngineTextBuilder> text;
  bool typed = false;  // the first data of the target asked for has come
  bool skipped = false;  // in an encoding this program does not read
  bool latin1 = false;
  bool heldNul = false;  // a NUL that ended the last piece: dropped if no piece follows
};

// A text handed to a reader in pieces.
struct Transfer {
  xcb_window_t requestor;
  xcb_atom_t property, type;
  std::shared_ptr<const Bytes> bytes;
  size_t sent = 0;
  Clock::time_point deadline;
};

}  // namespace x11

class X11Clipboard::Impl {
 public:
  Impl(IEventLoop& ui, std::chrono::milliseconds readingTime) : ui(ui), readingTime(readingTime) {}
  ~Impl();
  bool Open(const char* displayName);
  // foreignChange: another program changed the clipboard. connectionBroke: the connection broke,
  // and a new one took its place (true) or none could be had (false). Both called on the
  // clipboard's thread.
  void Start(std::function<void()> foreignChange, std::function<void(bool reopened)> connectionBroke);
  void Stop();
  // Any thread: a reading, whose content goes to deliver on the clipboard's thread.
  void AskToRead(std::function<void(ClipboardContent)> deliver);
  // UI thread: the clipboard becomes the program's, offering these bytes.
  bool TakeOwnership(std::shared_ptr<const x11::Offer> offer);

  IEventLoop& ui;

 private:
  void Run();
  void Wake();
  // Takes the link's connection for the component's, leaving it the one that was in use. With
  // connectionLock held.
  void Adopt(x11::Link& link);
  // After the connection broke: ends what it carried, and opens another within the time
  // (x11_clipboard_connection.cpp).
  void OnBroken(x11::Clock::time_point now);
  // Drives the opening of a new connection; true once one is in use.
  bool Reconnect(x11::Clock::time_point now);
  void Reconnected(x11::Link& link);
  // Takes the clipboard for the offer at the display's time given, unless another program copied
  // after it.
  void TakeBack(const std::shared_ptr<const x11::Offer>& current, xcb_timestamp_t time);
  void GiveUp();
  void Handle(const xcb_generic_event_t& event);
  void OnOwnerChange(const xcb_xfixes_selection_notify_event_t& change);
  void OnSelectionClear();
  std::shared_ptr<const x11::Offer> CurrentOffer();
  x11::Clock::time_point NextDeadline() const;
  void Expire(x11::Clock::time_point now);

  // Reading (x11_clipboard_reading.cpp).
  void StartReading(std::function<void(ClipboardContent)> deliver);
  void Ask(xcb_atom_t target);
  void AskNext();
  void OnSelectionNotify(const xcb_selection_notify_event_t& notify);
  void OnNextPiece();
  // What taking the answer in the reading's property came to.
  enum class Taken { kEnded, kInPieces, kData, kEmptyPiece };
  Taken TakeAnswer();
  // answer: the bytes of the whole answer that these are part of (a piece, in a text in pieces).
  bool Take(std::string_view bytes, xcb_atom_t type, size_t answer);
  void AwaitOwner();
  void EndStep();
  void EndReading(ClipboardContent content);
  void FailReading() { EndReading(ClipboardContent{}); }
  void ChooseTargets(std::string_view atomList);
  ClipboardContent OwnContent();

  // Serving (x11_clipboard_serving.cpp).
  void Serve(const xcb_selection_request_event_t& request);
  void Send(const xcb_selection_request_event_t& request, xcb_atom_t property, xcb_atom_t type,
            std::shared_ptr<const x11::Bytes> bytes);
  std::shared_ptr<const x11::Bytes> Latin1For(const std::shared_ptr<const x11::Offer>& current);
  void OnPropertyDeleted(const xcb_property_notify_event_t& notify);
  void EndTransfer(std::vector<x11::Transfer>::iterator transfer);

  // The link in use. The thread changes it only under connectionLock, which the UI thread holds
  // while it takes the clipboard, and so does the thread while it places an offer on a new link.
  xcb_connection_t* x = nullptr;
  xcb_window_t root = XCB_NONE;
  xcb_window_t window = XCB_NONE;  // owns the clipboard for the program's writes
  size_t pieceBytes = x11::kPieceBytes;
  std::chrono::milliseconds readingTime;
  uint8_t fixesEvent = 0;
  x11::Atoms atoms;
  std::mutex connectionLock;
  bool givenUp = false;  // no connection could replace the broken one; under connectionLock
  std::string displayName;
  int wake = -1;
  std::thread thread;
  std::function<void()> foreignChange;
  std::function<void(bool reopened)> connectionBroke;

  std::mutex lock;
  std::deque<std::function<void(ClipboardContent)>> asked;
  std::shared_ptr<const x11::Offer> offer;
  uint64_t takes = 0;  // the program's takings of the clipboard, counted when asked for
  bool stopping = false;
  bool ended = false;  // the thread's loop is over
  std::condition_variable endedSignal;
  int connectionFd = -1;  // of the link in use

  // The thread's own.
  std::deque<std::function<void(ClipboardContent)>> waitingReads;
  std::unique_ptr<x11::Reading> reading;
  std::vector<x11::Transfer> transfers;
  // The Latin-1 form of an offer, made for the first reader that asks for it and shared by every
  // transfer of it.
  std::weak_ptr<const x11::Offer> latin1Offer;
  std::weak_ptr<const x11::Bytes> latin1;
  xcb_timestamp_t ownedSince = XCB_CURRENT_TIME;
  uint64_t takesSeen = 0;  // those the display has told of
  // The owner of another program's copy, as the display last told of it: what a new connection
  // finds there is a copy made while none was open when the owner differs.
  xcb_window_t othersOwner = XCB_NONE;
  bool broken = false;
  int reconnectTries = 0;
  x11::Clock::time_point reconnectAt = x11::Clock::time_point::max();
  x11::Clock::time_point reconnectEnd = x11::Clock::time_point::max();
  std::unique_ptr<x11::Opening> opening;
};

}  // namespace vx
