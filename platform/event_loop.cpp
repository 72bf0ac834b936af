/*
 * Starts a detached thread and turns the std::system_error of a refused start into false.
 */
#include "platform/event_loop.h"

#include <system_error>
#include <thread>

namespace vx {

bool StartDetachedThread(std::function<void()> body) {
  try {
    std::thread(std::move(body)).detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace vx
