// The X11 clipboard component against a real X server (run by own_x_server.sh), with other
// programs played by connections of the test's own: transfers at once, owners that leave or never
// stop sending, a server without big requests, the changes the component tells and the ones it
// does not.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <thread>

#include "display_relay.h"
#include "hidden_big_requests.h"
#include "host_fakes.h"
#include "unit/heap_count.h"
#include "platform/qt/x11_clipboard.h"
#include "platform/qt/x11_clipboard_impl.h"
#include "platform/qt/x11_selection_protocol.h"

namespace vx::test {
namespace {

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// Another program on the display.
class Peer {
 public:
  Peer() : x(xcb_connect(nullptr, nullptr)) {
    screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    window = xcb_generate_id(x);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    clipboard = InternAtom(x, "CLIPBOARD");
    targets = InternAtom(x, "TARGETS");
    utf8 = InternAtom(x, "UTF8_STRING");
    incr = InternAtom(x, "INCR");
  }
  ~Peer() { Leave(); }
  // As a program leaves through Xlib: once the server has done all it was asked.
  void Leave() {
    if (x == nullptr) return;
    Sync();
    xcb_disconnect(x);
    x = nullptr;
  }
  // The next event within the time-out, or none.
  Event Next(int timeoutMs = 10000) {
    for (;;) {
      if (xcb_generic_event_t* e = xcb_poll_for_event(x)) return Event(e, &std::free);
      pollfd wait{xcb_get_file_descriptor(x), POLLIN, 0};
      if (poll(&wait, 1, timeoutMs) <= 0) return Event(nullptr, &std::free);
    }
  }
  void TakeClipboard() {
    xcb_set_selection_owner(x, window, clipboard, XCB_CURRENT_TIME);
    xcb_flush(x);
  }
  // Returns once the server has done all that was asked.
  void Sync() { std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); }
  xcb_window_t ClipboardOwner() {
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, clipboard), nullptr), &std::free);
    return owner ? owner->owner : XCB_NONE;
  }
  // The clipboard's text as UTF-8, whole.
  std::string Text() { return ReadAtOnce({utf8})[0]; }
  // Offers UTF8_STRING; false when the request is not for the list of targets.
  bool AnswerTargets(const xcb_selection_request_event_t& request) {
    if (request.target != targets) return false;
    xcb_atom_t offered[] = {targets, utf8};
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, request.property, XCB_ATOM_ATOM, 32, 2, offered);
    NotifySelectionReader(x, request, request.property);
    return true;
  }
  // Answers requests for TARGETS and UTF8_STRING with the text until the text has been sent once.
  void ServeOnce(const std::string& text) {
    for (Event e = Next(); e; e = Next()) {
      if ((e->response_type & 0x7F) != XCB_SELECTION_REQUEST) continue;
      auto& request = reinterpret_cast<xcb_selection_request_event_t&>(*e);
      if (AnswerTargets(request)) continue;
      xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, request.property, utf8, 8,
                          uint32_t(text.size()), text.data());
      NotifySelectionReader(x, request, request.property);
      return;
    }
  }

  // What the owner gives for each target, each asked for at once into a property of its own and
  // read to its end, whole or in pieces. A target that is refused, or a transfer that stops, gives
  // what came of it.
  std::vector<std::string> ReadAtOnce(const std::vector<xcb_atom_t>& wanted) {
    struct Received {
      std::string bytes;
      bool inPieces = false, whole = false;
    };
    std::map<xcb_atom_t, Received> received;
    std::vector<xcb_atom_t> properties;
    for (size_t i = 0; i < wanted.size(); ++i) {
      properties.push_back(InternAtom(x, ("VX_TEST_" + std::to_string(i)).c_str()));
      xcb_convert_selection(x, window, clipboard, wanted[i], properties.back(), XCB_CURRENT_TIME);
    }
    xcb_flush(x);
    auto take = [&](xcb_atom_t property) {
      std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
          xcb_get_property_reply(x, xcb_get_property(x, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
                                 nullptr),
          &std::free);
      Received& r = received[property];
      if (!reply || reply->type == incr) {
        r.inPieces = reply != nullptr;
        r.whole = !r.inPieces;
        return;
      }
      const int length = xcb_get_property_value_length(reply.get());
      r.whole = !r.inPieces || length == 0;
      r.bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())), size_t(length));
    };
    auto allWhole = [&] {
      return std::all_of(properties.begin(), properties.end(), [&](xcb_atom_t p) { return received[p].whole; });
    };
    while (!allWhole()) {
      Event e = Next();
      if (!e) break;
      const uint8_t type = e->response_type & 0x7F;
      if (type == XCB_SELECTION_NOTIFY) {
        auto& notify = reinterpret_cast<xcb_selection_notify_event_t&>(*e);
        if (notify.property == XCB_NONE) {
          received[properties[size_t(std::find(wanted.begin(), wanted.end(), notify.target) - wanted.begin())]].whole =
              true;
        } else {
          take(notify.property);
        }
      } else if (type == XCB_PROPERTY_NOTIFY) {
        auto& notify = reinterpret_cast<xcb_property_notify_event_t&>(*e);
        if (notify.state == XCB_PROPERTY_NEW_VALUE && received[notify.atom].inPieces) take(notify.atom);
      }
    }
    std::vector<std::string> texts;
    for (xcb_atom_t p : properties) texts.push_back(std::move(received[p].bytes));
    return texts;
  }
  // Sends a text in pieces to the reader of the request, one piece each time the reader takes the
  // last: pieceOf(n) gives the nth, and an empty one ends the text. Returns how many pieces were
  // sent before the reader's window went away, or all of them.
  int SendInPieces(const xcb_selection_request_event_t& request, xcb_atom_t type, uint8_t format,
                   const std::function<std::string(int)>& pieceOf) {
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, request.requestor, XCB_CW_EVENT_MASK, &events);
    const uint32_t announced = 1 << 20;
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, request.property, incr, 32, 1, &announced);
    NotifySelectionReader(x, request, request.property);
    for (int n = 0;; ++n) {
      // The reader takes the announcement, or the last piece.
      for (;;) {
        Event e = Next();
        if (!e || (e->response_type & 0x7F) == XCB_DESTROY_NOTIFY) return n;
        if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
        auto& notify = reinterpret_cast<xcb_property_notify_event_t&>(*e);
        if (notify.window == request.requestor && notify.atom == request.property &&
            notify.state == XCB_PROPERTY_DELETE) {
          break;
        }
      }
      const std::string piece = pieceOf(n);
      xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, request.property, type, format,
                          uint32_t(piece.size() * 8 / format), piece.data());
      xcb_flush(x);
      if (piece.empty()) return n + 1;
    }
  }
  // Answers the list of targets in pieces as no real owner does: 1,000 pieces of 1,024 atoms.
  int SendTargetsInPieces() {
    for (Event e = Next(); e; e = Next()) {
      if ((e->response_type & 0x7F) != XCB_SELECTION_REQUEST) continue;
      auto& request = reinterpret_cast<xcb_selection_request_event_t&>(*e);
      const std::vector<xcb_atom_t> atoms(1024, utf8);
      const std::string piece(reinterpret_cast<const char*>(atoms.data()), atoms.size() * sizeof(xcb_atom_t));
      return SendInPieces(request, XCB_ATOM_ATOM, 32, [&](int n) { return n < 1000 ? piece : std::string(); });
    }
    return -1;
  }

  xcb_connection_t* x;
  xcb_screen_t* screen;
  xcb_window_t window;
  xcb_atom_t clipboard, targets, utf8, incr;
};

// Writes lines of at least this many characters in all to the clipboard; gives the bytes that a
// reader of UTF-8 is to get, or none when the write failed.
std::optional<std::string> WriteLines(X11Clipboard& clipboard, size_t characters) {
  std::wstring text;
  while (text.size() < characters) text += L"line " + std::to_wstring(text.size()) + L" \u00e9\u4e2d\r\n";
  if (!clipboard.WriteText(text)) return std::nullopt;
  std::string utf8(ClipboardUtf8Room(text.size()), '\0');
  TextPrint ignored;
  utf8.resize(WriteClipboardUtf8(text, utf8.data(), ignored));
  return utf8;
}

class X11ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X server";
    clipboard = X11Clipboard::Open(DisplayName(), loop);
    ASSERT_TRUE(clipboard);
    clipboard->SetChangeHandler([this] { ++changes; });
    clipboard->SetBreakHandler([this](bool reopened) { broke.push_back(reopened); });
  }
  // Null: $DISPLAY.
  virtual const char* DisplayName() { return nullptr; }
  void TearDown() override { clipboard.reset(); }
  ClipboardContent ReadNow() {
    std::optional<ClipboardContent> found;
    clipboard->ReadAsync([&](ClipboardContent content) { found = std::move(content); });
    EXPECT_TRUE(loop.PumpUntil([&] { return found.has_value(); }));
    return found ? std::move(*found) : ClipboardContent{};
  }
  bool ChangesReach(int n) {
    return loop.PumpUntil([&] { return changes >= n; });
  }

  bool BreaksReach(size_t n) {
    return loop.PumpUntil([&] { return broke.size() >= n; });
  }

  FakeLoop loop;
  std::unique_ptr<X11Clipboard> clipboard;
  int changes = 0;
  std::vector<bool> broke;  // what the component told of each break: whether a new connection took its place
};

TEST_F(X11ClipboardTest, OwnWritesAreToldWithinTheWriteAndOthersCopiesWhenTheyCome) {
  ASSERT_TRUE(clipboard->WriteText(L"own\r\nwrite"));
  EXPECT_EQ(changes, 1) << "told inside the write";
  ClipboardContent own = ReadNow();
  EXPECT_EQ(own.print, TextPrint::Of(L"own\r\nwrite"));
  ASSERT_TRUE(own.makeText);
  EXPECT_EQ(own.makeText().text, L"own\r\nwrite");
  Peer other;
  other.TakeClipboard();
  ASSERT_TRUE(ChangesReach(2));
  std::thread owner([&] { other.ServeOnce("theirs\nnow"); });
  ClipboardContent theirs = ReadNow();
  owner.join();
  EXPECT_EQ(theirs.text, L"theirs\r\nnow");
  EXPECT_FALSE(theirs.makeText);
  EXPECT_EQ(changes, 2) << "the display's word of the program's own write is not told again";
  EXPECT_EQ(clipboard->SequenceNumber(), 2u);
}

// A script's owner, or a program closed right after copying: what it handed over is read, and its
// going away is no new copy.
TEST_F(X11ClipboardTest, OwnerThatLeavesRightAfterAnsweringIsReadAndItsLeavingIsNoChange) {
  for (int round = 0; round < 5; ++round) {
    Peer leaving;
    leaving.TakeClipboard();
    ASSERT_TRUE(ChangesReach(2 * round + 1));
    const std::string text = "copy " + std::to_string(round) + "\nvx.p 2";
    std::thread owner([&] {
      leaving.ServeOnce(text);
      leaving.Leave();
    });
    ClipboardContent content = ReadNow();
    owner.join();
    EXPECT_EQ(content.text, L"copy " + std::to_wstring(round) + L"\r\nvx.p 2") << int(content.kind);
    // Told in order: a next owner's change comes after the word of the leaving, which is not told.
    Peer next;
    next.TakeClipboard();
    ASSERT_TRUE(ChangesReach(2 * round + 2));
    EXPECT_EQ(changes, 2 * round + 2);
  }
}

// One reader window asking for two targets of one large text at once: each transfer goes on to its
// end, whichever ends first.
TEST_F(X11ClipboardTest, TwoTransfersOfOneLargeTextToOneWindowBothComplete) {
  std::optional<std::string> expected = WriteLines(*clipboard, 620'000);
  ASSERT_TRUE(expected);
  Peer reader;
  const std::vector<std::string> received =
      reader.ReadAtOnce({reader.utf8, InternAtom(reader.x, "text/plain;charset=utf-8")});
  EXPECT_TRUE(received[0] == *expected) << received[0].size() << " bytes of " << expected->size();
  EXPECT_TRUE(received[1] == *expected) << received[1].size() << " bytes of " << expected->size();
}

// The program writes a result just as another program takes the clipboard from it: the word that
// the clipboard is lost reaches the component's thread while the write puts the new text in place.
// A write that succeeds leaves its text offered to every reader, however the two meet.
TEST_F(X11ClipboardTest, AWriteRightAfterAnotherProgramTookTheClipboardStaysOffered) {
  ASSERT_TRUE(clipboard->WriteText(L"first"));
  Peer other;
  const xcb_atom_t property = InternAtom(other.x, "VX_TEST_RESULT");
  for (int round = 0; round < 400; ++round) {
    other.TakeClipboard();
    other.Sync();
    // A pause of a different length each round, so that the write meets the lost clipboard at every
    // point of its way through the component.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(round % 200);
    while (std::chrono::steady_clock::now() < until) {
    }
    const std::wstring result = L"result " + std::to_wstring(round);
    ASSERT_TRUE(clipboard->WriteText(result));
    xcb_convert_selection(other.x, other.window, other.clipboard, other.utf8, property, XCB_CURRENT_TIME);
    xcb_flush(other.x);
    Event e = other.Next();
    while (e && (e->response_type & 0x7F) != XCB_SELECTION_NOTIFY) e = other.Next();
    ASSERT_TRUE(e) << "no answer in round " << round;
    const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(*e);
    ASSERT_NE(notify.property, xcb_atom_t(XCB_NONE)) << "refused in round " << round;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            other.x, xcb_get_property(other.x, 1, other.window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
        &std::free);
    ASSERT_TRUE(reply);
    EXPECT_EQ(std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          size_t(xcb_get_property_value_length(reply.get()))),
              "result " + std::to_string(round));
    loop.PumpUi();
  }
}

TEST_F(X11ClipboardTest, OwnerThatLeavesHalfwayThroughATextEndsTheReadingAtOnce) {
  Peer dying;
  dying.TakeClipboard();
  ASSERT_TRUE(ChangesReach(1));
  std::thread owner([&] {
    for (Event e = dying.Next(); e; e = dying.Next()) {
      if ((e->response_type & 0x7F) != XCB_SELECTION_REQUEST) continue;
      auto& request = reinterpret_cast<xcb_selection_request_event_t&>(*e);
      if (dying.AnswerTargets(request)) continue;
      // Announces a text in pieces, and is gone before the first.
      const uint32_t size = 1 << 20;
      xcb_change_property(dying.x, XCB_PROP_MODE_REPLACE, request.requestor, request.property, dying.incr, 32, 1,
                          &size);
      NotifySelectionReader(dying.x, request, request.property);
      dying.Leave();
      return;
    }
  });
  const auto began = std::chrono::steady_clock::now();
  ClipboardContent content = ReadNow();
  owner.join();
  EXPECT_EQ(content.kind, ClipboardContent::Kind::kEmpty);
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(4)) << "waited for the time-out";
}

// Another program may close any client's connection (as xkill does): the component opens a new one
// and goes on hearing of copies, reading them and taking the clipboard.
TEST_F(X11ClipboardTest, AConnectionClosedByAnotherProgramIsOpenedAgain) {
  ASSERT_TRUE(clipboard->WriteText(L"mine"));
  {
    Peer killer;
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(killer.x, xcb_get_selection_owner(killer.x, killer.clipboard), nullptr),
        &std::free);
    ASSERT_TRUE(owner && owner->owner != XCB_NONE);
    xcb_kill_client(killer.x, owner->owner);
    killer.Sync();
  }
  ASSERT_TRUE(BreaksReach(1));
  EXPECT_EQ(broke, std::vector<bool>{true});
  Peer other;
  other.TakeClipboard();
  ASSERT_TRUE(ChangesReach(2));
  std::thread owner([&] { other.ServeOnce("still heard"); });
  ClipboardContent theirs = ReadNow();
  owner.join();
  EXPECT_EQ(theirs.text, L"still heard");
  ASSERT_TRUE(clipboard->WriteText(L"mine again"));
  EXPECT_EQ(ReadNow().print, TextPrint::Of(L"mine again"));
}

// With the display gone for good no connection can be had: the component says so, once, instead of
// leaving the program deaf. The display is a relay to the test's server, which then goes away.
TEST(X11ClipboardDisplayGone, NoNewConnectionIsToldOnce) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X server";
  // A write to the connection that went away fails, as in the program, instead of ending the test.
  std::signal(SIGPIPE, SIG_IGN);
  auto relay = std::make_unique<HiddenBigRequests>();
  ASSERT_FALSE(relay->Name().empty());
  FakeLoop loop;
  std::unique_ptr<X11Clipboard> clipboard = X11Clipboard::Open(relay->Name().c_str(), loop);
  ASSERT_TRUE(clipboard);
  std::vector<bool> broke;
  clipboard->SetBreakHandler([&](bool reopened) { broke.push_back(reopened); });
  relay.reset();
  ASSERT_TRUE(loop.PumpUntil([&] { return !broke.empty(); }));
  EXPECT_EQ(broke, std::vector<bool>{false});
  std::optional<ClipboardContent> found;
  clipboard->ReadAsync([&](ClipboardContent content) { found = std::move(content); });
  ASSERT_TRUE(loop.PumpUntil([&] { return found.has_value(); }));
  EXPECT_EQ(found->kind, ClipboardContent::Kind::kEmpty);
  EXPECT_FALSE(clipboard->WriteText(L"nowhere"));
  loop.PumpUi();
  EXPECT_EQ(broke.size(), 1u);
}

// A list of targets is capped at a few thousand atoms, however long its owner goes on: the reading
// ends there, the copy is not read, and the next one is.
TEST_F(X11ClipboardTest, ListOfTargetsPastItsCapEndsTheReading) {
  Peer endless;
  endless.TakeClipboard();
  ASSERT_TRUE(ChangesReach(1));
  int pieces = 0;
  std::thread owner([&] { pieces = endless.SendTargetsInPieces(); });
  ClipboardContent content = ReadNow();
  owner.join();
  EXPECT_EQ(content.kind, ClipboardContent::Kind::kEmpty);
  // The piece past the cap, and the one its taking asked for.
  EXPECT_LE(pieces, int(x11::kMaxTargets / 1024 + 2)) << "not ended at the cap";

  Peer next;
  next.TakeClipboard();
  ASSERT_TRUE(ChangesReach(2));
  std::thread nextOwner([&] { next.ServeOnce("next\nvx.p 2"); });
  EXPECT_EQ(ReadNow().text, L"next\r\nvx.p 2");
  nextOwner.join();
}

// An owner that keeps a text coming in pieces, each well within the time an owner is given for one:
// the reading ends when its own time is up, and the next copy is read.
TEST(X11ClipboardReadingTime, ATextThatNeverEndsEndsWithTheReadingsTime) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X server";
  FakeLoop loop;
  std::unique_ptr<X11Clipboard> clipboard = X11Clipboard::Open(nullptr, loop, std::chrono::milliseconds(1500));
  ASSERT_TRUE(clipboard);
  auto read = [&] {
    std::optional<ClipboardContent> found;
    clipboard->ReadAsync([&](ClipboardContent content) { found = std::move(content); });
    EXPECT_TRUE(loop.PumpUntil([&] { return found.has_value(); }));
    return found ? std::move(*found) : ClipboardContent{};
  };
  Peer endless;
  endless.TakeClipboard();
  endless.Sync();
  int pieces = 0;
  std::thread owner([&] {
    for (Event e = endless.Next(); e; e = endless.Next()) {
      if ((e->response_type & 0x7F) != XCB_SELECTION_REQUEST) continue;
      auto& request = reinterpret_cast<xcb_selection_request_event_t&>(*e);
      if (endless.AnswerTargets(request)) continue;
      // Ten seconds of pieces, then the end.
      pieces = endless.SendInPieces(request, endless.utf8, 8, [](int n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return n < 100 ? std::string("more ") : std::string();
      });
      return;
    }
  });
  ClipboardContent content = read();
  owner.join();
  EXPECT_EQ(content.kind, ClipboardContent::Kind::kEmpty);
  EXPECT_LT(pieces, 100) << "read to the end";

  Peer next;
  next.TakeClipboard();
  next.Sync();
  std::thread nextOwner([&] { next.ServeOnce("next"); });
  EXPECT_EQ(read().text, L"next");
  nextOwner.join();
}

// Each reader of the Latin-1 form gets all of it, however many read at once.
TEST_F(X11ClipboardTest, ReadersOfLatin1AtOnceEachGetItWhole) {
  std::wstring text;
  while (text.size() < 620'000) text += L"caf\u00e9 \u4e2d " + std::to_wstring(text.size()) + L"\r\n";
  ASSERT_TRUE(clipboard->WriteText(text));
  std::string expected;
  for (wchar_t c : text) {
    if (c != L'\r') expected += c < 0x100 ? char(c) : '?';
  }
  Peer reader;
  const std::vector<std::string> received = reader.ReadAtOnce({XCB_ATOM_STRING, XCB_ATOM_STRING, XCB_ATOM_STRING});
  for (const std::string& r : received) EXPECT_TRUE(r == expected) << r.size() << " bytes of " << expected.size();
  // And again once those transfers are over.
  EXPECT_TRUE(reader.ReadAtOnce({XCB_ATOM_STRING})[0] == expected);
}

// Pieces are never longer than one request of the server may be: 256 KiB with its header, on a
// server without big requests.
TEST(X11ClipboardPieces, FitTheServersLongestRequest) {
  struct Case {
    uint32_t maximumUnits;
    size_t pieceBytes;
  };
  for (const Case& c : {Case{4194303, x11::kPieceBytes}, Case{65535, (65535 - 7) * 4}, Case{4096, (4096 - 7) * 4}}) {
    EXPECT_EQ(x11::PieceBytes(c.maximumUnits), c.pieceBytes) << c.maximumUnits;
    EXPECT_LE(x11::PieceBytes(c.maximumUnits) + 28, size_t(c.maximumUnits) * 4) << c.maximumUnits;
  }
}

TEST(X11ClipboardPieces, ALargeResultIsServedWholeThroughAServerWithoutBigRequests) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X server";
  HiddenBigRequests display;
  ASSERT_FALSE(display.Name().empty());
  FakeLoop loop;
  std::unique_ptr<X11Clipboard> clipboard = X11Clipboard::Open(display.Name().c_str(), loop);
  ASSERT_TRUE(clipboard);
  std::optional<std::string> expected = WriteLines(*clipboard, 5'000'000);
  ASSERT_TRUE(expected);
  Peer reader;
  const std::vector<std::string> received = reader.ReadAtOnce({reader.utf8});
  EXPECT_TRUE(received[0] == *expected) << received[0].size() << " bytes of " << expected->size();
}

// A copy that its owner puts in one property, as most do up to 16 MiB: the text is given room for
// the whole answer at once, as the first chunk of it tells, and is never copied to larger room as it
// comes. Lines of 199 characters: as text, the bytes, a CR for each LF, 4 bytes a character.
TEST_F(X11ClipboardTest, ACopyInOnePropertyIsReadIntoRoomForAllOfIt) {
  if (!HeapCounted()) GTEST_SKIP() << "the sanitizer counts the memory itself";
  std::string text;
  while (text.size() + 200 <= (size_t(15) << 20)) text += std::string(199, 'x') + '\n';
  Peer owner;
  owner.TakeClipboard();
  ASSERT_TRUE(ChangesReach(1));
  std::thread serving([&] { owner.ServeOnce(text); });
  const uint64_t before = HeapHeld();
  HeapPeakSinceLast();
  ClipboardContent content = ReadNow();
  const uint64_t most = HeapPeakSinceLast() - before;
  serving.join();
  const size_t characters = text.size() + text.size() / 200;
  ASSERT_EQ(content.text.size(), characters);
  // The room for the whole answer, with an eighth for CRs, once.
  EXPECT_LE(most, (text.size() + text.size() / 8) * sizeof(wchar_t) + (size_t(1) << 20))
      << "the text was copied to larger room as it came";
}

TEST(X11ClipboardDisplay, OpensTheDisplayItIsNamedWhateverDisplaySays) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) GTEST_SKIP() << "no X server";
  const std::string name = display;
  FakeLoop loop;
  ::setenv("DISPLAY", ":4095", 1);
  std::unique_ptr<X11Clipboard> named = X11Clipboard::Open(name.c_str(), loop);
  std::unique_ptr<X11Clipboard> fromEnvironment = X11Clipboard::Open(nullptr, loop);
  ::setenv("DISPLAY", name.c_str(), 1);
  EXPECT_TRUE(named);
  EXPECT_FALSE(fromEnvironment);
}

// The component on a display reached through a relay, which the tests cut as a link that goes down,
// hold as a display that takes connections and never answers them, or stall as a display that
// has stopped.
class X11ClipboardThroughRelay : public X11ClipboardTest {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X server";
    // A write to a connection that went away fails, as in the program, instead of ending the test.
    std::signal(SIGPIPE, SIG_IGN);
    relay = std::make_unique<DisplayRelay>();
    ASSERT_FALSE(relay->Name().empty());
    X11ClipboardTest::SetUp();
  }
  void TearDown() override {
    X11ClipboardTest::TearDown();
    relay.reset();
  }
  const char* DisplayName() override { return relay->Name().c_str(); }

  // Cuts the connection and waits until the component has told what came of it.
  void CutAndAwaitTheNewConnection() {
    const size_t breaks = broke.size();
    relay->Cut();
    ASSERT_TRUE(BreaksReach(breaks + 1));
    ASSERT_TRUE(broke.back()) << "no new connection";
  }
  // Another program copies and ends; once the connection has been cut and replaced, the
  // clipboard is still empty. The program's offer went with that copy, as it does only while its
  // count of its own takings of the clipboard agrees with the display's.
  void ExpectNothingOfferedAfterAnotherCopy() {
    {
      Peer other;
      other.TakeClipboard();
      ASSERT_TRUE(ChangesReach(changes + 1));
    }
    CutAndAwaitTheNewConnection();
    Peer look;
    EXPECT_EQ(look.ClipboardOwner(), xcb_window_t(XCB_NONE)) << "an offer was left behind";
  }
  void ExpectToStopPromptly() {
    const auto began = std::chrono::steady_clock::now();
    clipboard.reset();
    const auto took = std::chrono::steady_clock::now() - began;
    std::printf("stopped in %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    // About half a second; the rest is room for a loaded machine.
    EXPECT_LT(took, std::chrono::seconds(5));
  }

  std::unique_ptr<DisplayRelay> relay;
};

// What a new connection finds on the clipboard after a break: the program's last result is
// offered again while nobody else has copied; a copy made while no connection was open is told
// of and read; a copy from before the break is not told of again.
TEST_F(X11ClipboardThroughRelay, ANewConnectionOffersTheLastResultOrReadsACopyMadeMeanwhile) {
  struct Case {
    bool programOwned;     // the clipboard held the program's result at the break, or another's copy
    bool copiedMeanwhile;  // another program copied while no connection was open
  };
  int held = 0;
  for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
    SCOPED_TRACE(std::string(c.programOwned ? "the program's result" : "another's copy") +
                 (c.copiedMeanwhile ? ", copied meanwhile" : ""));
    const size_t breaks = broke.size();
    int told = changes;
    Peer before;
    if (c.programOwned) {
      ASSERT_TRUE(clipboard->WriteText(L"last result"));
      ++told;
    } else {
      before.TakeClipboard();
      ASSERT_TRUE(ChangesReach(++told));
    }
    relay->Hold();
    relay->Cut();
    ASSERT_TRUE(relay->AwaitHeld(++held));
    Peer meanwhile;
    if (c.copiedMeanwhile) {
      meanwhile.TakeClipboard();
      meanwhile.Sync();
    }
    relay->Release();
    ASSERT_TRUE(BreaksReach(breaks + 1));
    EXPECT_TRUE(broke.back());
    if (c.copiedMeanwhile) {
      ASSERT_TRUE(ChangesReach(++told)) << "the copy made meanwhile was not told of";
      std::thread owner([&] { meanwhile.ServeOnce("copied meanwhile"); });
      EXPECT_EQ(ReadNow().text, L"copied meanwhile");
      owner.join();
    } else if (c.programOwned) {
      Peer reader;
      EXPECT_EQ(reader.Text(), "last result");
    } else {
      EXPECT_EQ(before.ClipboardOwner(), before.window);
    }
    // Nothing else was told: the next copy is the next change.
    Peer next;
    next.TakeClipboard();
    ASSERT_TRUE(ChangesReach(++told));
    EXPECT_EQ(changes, told);
  }
}

// A result written while no connection is open (the old one broke, the new one is not answered
// yet) is written all the same, and placed whole on the new connection once it is.
TEST_F(X11ClipboardThroughRelay, AResultWrittenWhileNoConnectionIsOpenIsPlacedWholeOnTheNextOne) {
  ASSERT_TRUE(clipboard->WriteText(L"before"));
  relay->Hold();
  relay->Cut();
  ASSERT_TRUE(relay->AwaitHeld(1));
  // Large enough to be handed over in pieces.
  std::optional<std::string> expected = WriteLines(*clipboard, 620'000);
  ASSERT_TRUE(expected) << "the write failed";
  relay->Release();
  ASSERT_TRUE(BreaksReach(1));
  EXPECT_EQ(broke, std::vector<bool>{true});
  Peer reader;
  const std::string received = reader.Text();
  EXPECT_TRUE(received == *expected) << received.size() << " bytes of " << expected->size();
  ExpectNothingOfferedAfterAnotherCopy();
}

// Writes keep coming while the connection is cut and replaced: whichever side of the swap a write
// falls on, readers get the last one whole, and the program's count of its takings stays right.
TEST_F(X11ClipboardThroughRelay, WritesAcrossTheSwapOfConnectionsArePlacedWhole) {
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const size_t breaks = broke.size();
    relay->Cut();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string last;
    for (int n = 0; broke.size() == breaks; ++n) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no new connection";
      last = "result " + std::to_string(round) + "." + std::to_string(n);
      ASSERT_TRUE(clipboard->WriteText(std::wstring(last.begin(), last.end()))) << last;
      loop.PumpUi();
    }
    ASSERT_TRUE(broke.back());
    Peer reader;
    EXPECT_EQ(reader.Text(), last);
    ExpectNothingOfferedAfterAnotherCopy();
  }
}

// A display that takes the new connection and never answers it: the component gives up within the
// time for a reconnection and says so; writes fail from then on.
TEST_F(X11ClipboardThroughRelay, ANewConnectionNeverAnsweredIsGivenUpInTime) {
  ASSERT_TRUE(clipboard->WriteText(L"mine"));
  relay->Hold();
  const auto cut = std::chrono::steady_clock::now();
  relay->Cut();
  ASSERT_TRUE(BreaksReach(1));
  const auto took = std::chrono::steady_clock::now() - cut;
  std::printf("given up %lld ms after the break\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  EXPECT_EQ(broke, std::vector<bool>{false});
  EXPECT_LT(took, x11::kConnectTime + std::chrono::seconds(10));
  EXPECT_FALSE(clipboard->WriteText(L"nowhere"));
}

TEST_F(X11ClipboardThroughRelay, StoppingWhileANewConnectionIsNotAnsweredIsPrompt) {
  relay->Hold();
  relay->Cut();
  ASSERT_TRUE(relay->AwaitHeld(1));
  ExpectToStopPromptly();
}

// The display stops while the component waits for its answer to a reading's first request.
TEST_F(X11ClipboardThroughRelay, StoppingWhileTheDisplayDoesNotAnswerIsPrompt) {
  Peer other;
  other.TakeClipboard();
  ASSERT_TRUE(ChangesReach(1));
  relay->Stall();
  clipboard->ReadAsync([](ClipboardContent) {});
  ASSERT_TRUE(relay->AwaitStalledRequest());
  ExpectToStopPromptly();
}

TEST(X11ClipboardDisplay, ADisplayThatNeverAnswersIsNotOpened) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X server";
  DisplayRelay relay;
  ASSERT_FALSE(relay.Name().empty());
  relay.Hold();
  FakeLoop loop;
  EXPECT_FALSE(X11Clipboard::Open(relay.Name().c_str(), loop));
}

}  // namespace
}  // namespace vx::test
