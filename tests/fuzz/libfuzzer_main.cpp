// One libFuzzer program per target: VX_FUZZ_TARGET names the entry point it runs.
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return vx::fuzz::VX_FUZZ_TARGET(data, size);
}
