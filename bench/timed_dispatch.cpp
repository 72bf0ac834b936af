/*
 * Runs one command repeatedly through a single processor, reporting each run's time, the input's
 * bytes and the last result's length.
 */
#include "standalone_processor.h"
#include "timed_dispatch.h"

#include <chrono>

#include "arrays/command_processor.h"
#include "engine/dispatch.h"

void RunTimedCommand(benchmark::State& state, const std::wstring& input, const std::wstring& command) {
  vx::test::StandaloneProcessor processor;
  const std::wstring copied = input + command;
  size_t resultChars = 0;
  for (auto _ : state) {
    // A fresh copy, so nothing a run does to its text reaches the next.
    std::wstring text = copied, result;
    auto start = std::chrono::steady_clock::now();
    IsCommandLine(text);
    DispatchCommand(processor, text, result);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    resultChars = result.size();
    if (result.rfind(L"error", 0) == 0) state.SkipWithError("the command failed");
    benchmark::DoNotOptimize(result);
    // Waits here so that one run's save cannot slow the next run's measurement.
    processor.Store().WaitForSaves();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input.size() * sizeof(wchar_t)));
  state.counters["result_chars"] = double(resultChars);
}
