#pragma once
// A display of a number of its own that passes every client's connection on to the local display
// $DISPLAY names, as a link between them would: bytes and the files passed along with them, message
// by message through a filter of the test's choosing. It can hold the connections that come from
// some moment on, taking them and never answering, as a display that has stopped answering does,
// and let them through later; stop passing anything on, as a display that has stopped does; and cut
// every connection it relays, as a link that goes down does.
// Gone with the object, as a display that ends: every connection closes, and none can be opened.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vx::test {

class DisplayRelay {
 public:
  // What passes one connection's way: each call is given what has come so far from that side, and
  // gives the length of the first whole message, which it may change in place, or none yet. By
  // default whatever has come passes on at once.
  class Filter {
   public:
    virtual ~Filter() = default;
    virtual std::optional<size_t> FromClient(std::string& pending) { return AllOf(pending); }
    virtual std::optional<size_t> FromServer(std::string& pending) { return AllOf(pending); }

   private:
    static std::optional<size_t> AllOf(const std::string& pending) {
      if (pending.empty()) return std::nullopt;
      return pending.size();
    }
  };

  // Each connection gets a filter of its own from newFilter (none: the default).
  explicit DisplayRelay(std::function<std::unique_ptr<Filter>()> newFilter = nullptr);
  ~DisplayRelay();
  DisplayRelay(const DisplayRelay&) = delete;
  DisplayRelay& operator=(const DisplayRelay&) = delete;

  // The display name to connect to; empty when none could be had.
  const std::string& Name() const { return name; }
  // Connections that come from now on are taken and left unanswered, until Release.
  void Hold();
  // The held connections go through, and so do new ones.
  void Release();
  // Called on the relay's thread for each connection it holds.
  void OnHeld(std::function<void()> told);
  // Waits until this many connections have been held in all; whether they were within the limit.
  bool AwaitHeld(int count, std::chrono::seconds limit = std::chrono::seconds(30));
  // Closes every connection it relays or holds, on both sides; new ones go through as before.
  void Cut();
  // From now on nothing passes either way on the connections it relays, as when the display has
  // stopped: what comes is taken and kept.
  void Stall();
  // Waits until a client has sent something since the stall; whether it did within the limit.
  bool AwaitStalledRequest(std::chrono::seconds limit = std::chrono::seconds(30));

 private:
  void Run();
  void Tell(char what);

  std::function<std::unique_ptr<Filter>()> newFilter;
  std::string name;
  std::string lockFile;
  int listening = -1;
  int control[2] = {-1, -1};
  std::mutex lock;
  std::condition_variable changed;  // held, or asked while stalled
  bool holding = false;
  int held = 0;
  bool stalled = false;
  bool askedWhileStalled = false;
  std::function<void()> heldTold;
  std::thread relaying;
};

}  // namespace vx::test
