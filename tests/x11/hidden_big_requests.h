#pragma once
// A display through which a client sees the test's X server as one without BIG-REQUESTS (the X
// server itself cannot be started without it): a relay on a display number of its own that passes
// everything on, and answers the client's question for that extension with "not present". The
// client then sends no request longer than the server's core maximum, 256 KiB.
#include <string>
#include <thread>

namespace vx::test {

class HiddenBigRequests {
 public:
  // Relays one client's connection to the display $DISPLAY names, a local one.
  HiddenBigRequests();
  ~HiddenBigRequests();
  HiddenBigRequests(const HiddenBigRequests&) = delete;
  HiddenBigRequests& operator=(const HiddenBigRequests&) = delete;

  // The display name to connect to; empty when none could be had.
  const std::string& Name() const { return name; }

 private:
  void Relay(int client);

  std::string name;
  std::string lockFile;
  int listening = -1;
  int stop[2] = {-1, -1};
  std::thread relaying;
};

}  // namespace vx::test
