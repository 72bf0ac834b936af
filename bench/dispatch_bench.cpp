// The host accepts commands of up to 20,000,000 characters and 100,000 line feeds; recognising and
// dispatching one must stay linear in the text (IsCommandLine looks only at the tail).
#include <benchmark/benchmark.h>

#include "standalone_processor.h"
#include "arrays/command_processor.h"
#include "engine/dispatch.h"

namespace {

std::wstring LargestText(const std::wstring& commandLine) {
  constexpr size_t kChars = 20'000'000, kLines = 100'000;
  std::wstring text;
  text.reserve(kChars);
  size_t perLine = kChars / kLines - 2;
  while (text.size() + perLine + 2 + commandLine.size() < kChars) {
    text.append(perLine, L'x');
    text += L"\r\n";
  }
  text.append(kChars - commandLine.size() - text.size(), L'y');
  text.back() = L'\n';
  return text + commandLine;
}

void BM_IsCommandLine(benchmark::State& state) {
  // Without a blank tail the text is not changed, so one copy serves every iteration.
  std::wstring text = LargestText(L"vx.h");
  for (auto _ : state) benchmark::DoNotOptimize(IsCommandLine(text));
}
BENCHMARK(BM_IsCommandLine);

void BM_DispatchHelp(benchmark::State& state) {
  vx::test::StandaloneProcessor processor;
  const std::wstring text = LargestText(L"vx.h");
  for (auto _ : state) {
    state.PauseTiming();
    std::wstring copy = text, result;
    state.ResumeTiming();
    IsCommandLine(copy);
    DispatchCommand(processor, copy, result);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_DispatchHelp)->Unit(benchmark::kMillisecond);

}  // namespace
