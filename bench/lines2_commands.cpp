// Line commands II over 100,000 lines, each next to the standard tool that does the same job on the
// same lines written to a file: GNU sort (LC_ALL=C, byte order), sort -n, awk '!seen[$0]++'. The
// counter "ratio" is our time per run over the tool's (process start and file read included, output
// to /dev/null), so below 1 is faster. quote saves its array like every run does: run the
// benchmarks with XDG_DATA_HOME pointing at a scratch folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "standalone_processor.h"
#include "arrays/command_processor.h"
#include "engine/dispatch.h"
#include "engine/text.h"

namespace {

constexpr int kLines = 100000;

struct Input {
  std::wstring text;  // lines ending in CR LF, as the clipboard gives them
  std::string file;   // the same lines in a file, ending in LF
};

Input MakeInput(const char* name, const std::vector<std::string>& lines) {
  Input input;
  input.file = (std::filesystem::temp_directory_path() / (std::string("vx-bench-lines2-") + name)).string();
  std::ofstream out(input.file, std::ios::binary);
  for (const std::string& line : lines) {
    out << line << '\n';
    input.text += vx::FromUtf8(line) + lineEnd;
  }
  return input;
}

std::vector<std::string> Generate(const std::function<std::string(std::mt19937&)>& line) {
  std::mt19937 random(12345);
  std::vector<std::string> lines;
  for (int i = 0; i < kLines; ++i) lines.push_back(line(random));
  return lines;
}

std::string Word(std::mt19937& random) {
  std::uniform_int_distribution<int> length(5, 40), letter(0, 61);
  const char* alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string word;
  for (int n = length(random); n > 0; --n) word += alphabet[letter(random)];
  return word;
}

const Input& Words() {
  static const Input input = MakeInput("words", Generate(Word));
  return input;
}

const Input& Integers() {
  static const Input input = MakeInput("integers", Generate([](std::mt19937& random) {
    return std::to_string(std::uniform_int_distribution<long long>(-1'000'000'000'000, 1'000'000'000'000)(random));
  }));
  return input;
}

const Input& Decimals() {
  static const Input input = MakeInput("decimals", Generate([](std::mt19937& random) {
    return std::to_string(std::uniform_real_distribution<double>(-1e6, 1e6)(random));
  }));
  return input;
}

// About a third of the lines are distinct.
const Input& Repeated() {
  static const Input input = MakeInput("repeated", Generate([](std::mt19937& random) {
    return "line " + std::to_string(std::uniform_int_distribution<int>(0, kLines / 3)(random)) + " of the text";
  }));
  return input;
}

// The best of five runs of a shell command, in seconds.
double ToolSeconds(const std::string& command) {
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    auto start = std::chrono::steady_clock::now();
    if (std::system((command + " > /dev/null").c_str()) != 0) return 0;
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// Times the dispatch of one command on the input; the copy of the text and the wait for the saved
// array are not timed.
void RunCommand(benchmark::State& state, const Input& input, const std::wstring& command, const std::string& tool) {
  vx::test::StandaloneProcessor processor;
  const std::wstring copied = input.text + command;
  double seconds = 0;
  for (auto _ : state) {
    std::wstring text = copied, result;
    auto start = std::chrono::steady_clock::now();
    IsCommandLine(text);
    DispatchCommand(processor, text, result);
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(elapsed);
    seconds += elapsed;
    benchmark::DoNotOptimize(result);
    processor.Store().WaitForSaves();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input.text.size() * sizeof(wchar_t)));
  if (!tool.empty() && state.iterations() > 0) {
    double toolSeconds = ToolSeconds(tool + " " + input.file);
    state.counters["tool_ms"] = toolSeconds * 1000;
    if (toolSeconds > 0) state.counters["ratio"] = seconds / double(state.iterations()) / toolSeconds;
  }
}

void BM_SortAlphabetical(benchmark::State& state) { RunCommand(state, Words(), L"vx.sort", "LC_ALL=C sort"); }
void BM_SortInteger(benchmark::State& state) { RunCommand(state, Integers(), L"vx.sort i", "LC_ALL=C sort -n"); }
void BM_SortDecimal(benchmark::State& state) { RunCommand(state, Decimals(), L"vx.sort d", "LC_ALL=C sort -n"); }
void BM_SortDecimalDescending(benchmark::State& state) {
  RunCommand(state, Decimals(), L"vx.sort d -d", "LC_ALL=C sort -n -r");
}
void BM_DeleteDuplicateLine(benchmark::State& state) {
  RunCommand(state, Repeated(), L"vx.ddl", "awk '!seen[$0]++'");
}
void BM_DuplicateLine(benchmark::State& state) { RunCommand(state, Words(), L"vx.dupe 3", "awk '{print;print;print}'"); }
void BM_Quote(benchmark::State& state) { RunCommand(state, Words(), L"vx.quo -d -n lines2_bench", ""); }
void BM_QuoteTemplates(benchmark::State& state) {
  RunCommand(state, Words(), L"vx.quo #<1>:$0 ; -n lines2_bench", "");
}

BENCHMARK(BM_SortAlphabetical)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortInteger)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortDecimal)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortDecimalDescending)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteDuplicateLine)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicateLine)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Quote)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuoteTemplates)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
