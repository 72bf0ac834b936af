#pragma once
// A display through which a client sees the test's X server as one without BIG-REQUESTS (the X
// server itself cannot be started without it): a relay on a display number of its own that passes
// everything on, and answers the client's question for that extension with "not present". The
// client then sends no request longer than the server's core maximum, 256 KiB.
#include <string>

#include "display_relay.h"

namespace vx::test {

class HiddenBigRequests {
 public:
  // Relays every client's connection to the display $DISPLAY names, a local one.
  HiddenBigRequests();

  // The display name to connect to; empty when none could be had.
  const std::string& Name() const { return relay.Name(); }

 private:
  DisplayRelay relay;
};

}  // namespace vx::test
