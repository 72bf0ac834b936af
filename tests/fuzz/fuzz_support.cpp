/*
 * Reads raw bytes as clipboard text for the fuzz targets, and aborts the process with a message
 * when a rule breaks.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz_targets.h"
#include "platform/clipboard_text.h"

namespace vx::fuzz {

std::wstring ReadClipboardText(std::string_view bytes) {
  EngineTextBuilder builder(bytes.size());
  builder.AddUtf8(bytes);
  return builder.Finish();
}

void Broken(const char* rule) {
  std::fprintf(stderr, "fuzz target broke a rule: %s\n", rule);
  std::abort();
}

}  // namespace vx::fuzz
