#include <cstdio>
#include <cstdlib>

#include "fuzz_targets.h"

namespace vx::fuzz {

void Broken(const char* rule) {
  std::fprintf(stderr, "fuzz target broke a rule: %s\n", rule);
  std::abort();
}

}  // namespace vx::fuzz
