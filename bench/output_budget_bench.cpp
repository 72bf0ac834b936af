// Commands asked for more than the clipboard takes (a result past 90,000,000 characters) from a
// small copy: each should end at once with the too-large notice rather than build the result
// first, but for one that saves an array, which builds and saves it without its result. Run one at
// a time under /usr/bin/time -v to see the peak memory of each.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text.h"
#include "timed_dispatch.h"

namespace {

std::wstring Lines(size_t count, size_t length, wchar_t c) {
  std::wstring text;
  for (size_t i = 0; i < count; ++i) text += std::wstring(length, c) + lineEnd;
  return text;
}

// 2,000 characters: twenty lines of 98 and their line ends.
const std::wstring& SmallCopy() {
  static const std::wstring text = Lines(20, 98, L'x');
  return text;
}

// 100,000 characters in a thousand lines.
const std::wstring& HundredKilobytes() {
  static const std::wstring text = Lines(1000, 98, L'y');
  return text;
}

const std::wstring& ManyShortLines() {
  static const std::wstring text = Lines(100000, 1, L'a');
  return text;
}

std::wstring Quoted(size_t length) { return L" '" + std::wstring(length, L'z') + L"'"; }

void BM_DuplicateTooLarge(benchmark::State& state) { RunTimedCommand(state, SmallCopy(), L"vx.dupe 100000"); }
void BM_PrintTooLarge(benchmark::State& state) { RunTimedCommand(state, SmallCopy(), L"vx.pnn 100000"); }
void BM_AppendLinesTooLarge(benchmark::State& state) {
  RunTimedCommand(state, ManyShortLines(), L"vx.aal" + Quoted(1000));
}
void BM_ReplaceStringsTooLarge(benchmark::State& state) {
  RunTimedCommand(state, HundredKilobytes(), L"vx.rs @ch" + Quoted(2000));
}
void BM_AppendColumnsTooLarge(benchmark::State& state) {
  RunTimedCommand(state, HundredKilobytes(), L"vx.aac 0@ch" + Quoted(2000));
}

// A result past the limit from a command that saves an array: 19,000 "a", each of the 9,501 hits a
// look-ahead group of 9,500. The notice comes after the whole array is built and saved. One run:
// a second would build its array while the first one's is still cached.
void BM_GetStringsTooLargeSavesItsArray(benchmark::State& state) {
  RunTimedCommand(state, std::wstring(19'000, L'a') + lineEnd, L"vx.gs /(?=(a{9500}))a/ -g 1 big");
}

BENCHMARK(BM_DuplicateTooLarge)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintTooLarge)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendLinesTooLarge)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceStringsTooLarge)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendColumnsTooLarge)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetStringsTooLargeSavesItsArray)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
