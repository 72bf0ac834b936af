#pragma once
// What the program holds from operator new, counted by the unit tests' own operator new: for tests
// that bound the memory a command takes on its way to its result.
#include <cstdint>

namespace vx::test {

// False where the sanitizers own operator new: nothing is counted then.
bool HeapCounted();
// Bytes held now.
uint64_t HeapHeld();
// The most bytes held at once since the last call.
uint64_t HeapPeakSinceLast();

}  // namespace vx::test
