#pragma once
// Lowers the memory a command run may hold for the life of the guard, so that tests reach the
// memory check with small texts; the memory-based limit comes back afterwards.
#include <cstdint>

#include "engine/output_budget.h"

namespace vx::test {

struct ScopedMemoryLimit {
  explicit ScopedMemoryLimit(uint64_t chars) { vx::SetMemoryLimitForTests(chars); }
  ~ScopedMemoryLimit() { vx::SetMemoryLimitForTests(0); }
  ScopedMemoryLimit(const ScopedMemoryLimit&) = delete;
  ScopedMemoryLimit& operator=(const ScopedMemoryLimit&) = delete;
};

}  // namespace vx::test
