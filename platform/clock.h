#pragma once
// The process clock in milliseconds, as a signed 32-bit count from the start of the process that
// starts again from 0 when it would pass 2^31 - 1.
#include <cstdint>

namespace vx {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual int32_t NowMs() = 0;
  // Blocks the calling thread (a worker, never the UI thread).
  virtual void SleepMs(int32_t ms) = 0;
};

class SystemClock : public IClock {
 public:
  int32_t NowMs() override;
  void SleepMs(int32_t ms) override;
};

// later - earlier; a negative difference (the 32-bit clock wrapped) is corrected by adding
// 2,147,483,647, as every reader of this clock has always done.
int32_t ElapsedMs(int32_t later, int32_t earlier);

}  // namespace vx
