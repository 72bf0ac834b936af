// The command engine as the clipboard host drives it: copied text in, one result out.
#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>

#include "arrays/temp_arrays.h"
#include "engine/dispatch.h"
#include "engine/limits.h"
#include "engine/output_budget.h"
#include "fuzz_targets.h"
#include "platform/clipboard_text.h"
#include "standalone_processor.h"

namespace vx::fuzz {

namespace {

constexpr size_t kMaxCopies = 4;
constexpr char kCopyBreak = '\xFF';
// Results and arrays past this many characters end as a failed allocation, as they would on a
// machine with that much memory free: the fuzzer keeps its speed, and the memory check is reached.
constexpr uint64_t kFuzzMemoryChars = 1u << 22;

}  // namespace

int Dispatch(const uint8_t* data, size_t size) {
  SetMemoryLimitForTests(kFuzzMemoryChars);
  test::StandaloneProcessor processor;
  std::mutex commandLock;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  for (size_t copies = 0; copies < kMaxCopies && !input.empty(); ++copies) {
    const size_t cut = std::min(input.find(kCopyBreak), input.size());
    std::wstring copy = ReadClipboardText(input.substr(0, cut));
    input.remove_prefix(std::min(cut + 1, input.size()));
    if (IsCommandLine(copy)) {
      std::wstring result;
      {
        std::lock_guard<std::mutex> guard(commandLock);
        DispatchCommand(processor, copy, result);
      }
      processor.Store().EvictLeastRecentlyUsed();
      Require(result.size() <= kMaxResultLength, "a result is no longer than the clipboard takes");
      std::string bytes(ClipboardUtf8Room(result.size()), '\0');
      TextPrint readBack;
      bytes.resize(WriteClipboardUtf8(result, bytes.data(), readBack));
    } else if (!copy.empty() && copy.size() < kPlainCopyLengthBound &&
               size_t(std::count(copy.begin(), copy.end(), L'\n')) <= kMaxPlainCopyLineFeeds) {
      BuildTempArrays(processor, copy, commandLock);
    }
  }
  return 0;
}

}  // namespace vx::fuzz
