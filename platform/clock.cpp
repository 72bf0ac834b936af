/*
 * Counts milliseconds from a fixed start on the steady clock, so setting the system time does not
 * move the count, and takes the difference of two such counts.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace vx {

namespace {
const auto processStart = std::chrono::steady_clock::now();
}

int32_t SystemClock::NowMs() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - processStart);
  // Never negative: the count starts again from 0 after 2^31 - 1, which ElapsedMs corrects for.
  return static_cast<int32_t>(ms.count() % 2147483648LL);
}

// Zero or a negative time returns at once.
void SystemClock::SleepMs(int32_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int32_t ElapsedMs(int32_t later, int32_t earlier) {
  int64_t difference = int64_t(later) - int64_t(earlier);
  if (difference < 0) difference += 2147483647;
  return static_cast<int32_t>(difference);
}

}  // namespace vx
