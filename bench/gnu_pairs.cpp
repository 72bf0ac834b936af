#include "gnu_pairs.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "arrays/command_processor.h"
#include "standalone_processor.h"
#include "engine/dispatch.h"
#include "engine/text.h"

namespace vx::bench {
namespace {

constexpr int kRuns = 5;

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Files live as long as the program: corpora are built once and shared by the benchmarks.
struct Scratch {
  std::vector<std::filesystem::path> files;
  std::filesystem::path output =
      std::filesystem::temp_directory_path() / ("vx-gnu-pairs-" + std::to_string(::getpid()) + ".out");
  ~Scratch() {
    std::error_code ignored;
    for (const auto& file : files) std::filesystem::remove(file, ignored);
    std::filesystem::remove(output, ignored);
  }
};

Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

// Cold: large blocks are mapped afresh and what is freed goes back to the system, so every run
// touches new pages. Warm: nothing is mapped apart from the heap and nothing is given back.
void UseColdHeap() {
  mallopt(M_MMAP_MAX, 65536);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
  malloc_trim(0);
}

void UseWarmHeap() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

struct Run {
  double seconds = -1;  // -1: the command failed
  size_t chars = 0, capacity = 0;
};

Run Dispatch(CCommandProcessor& processor, const std::wstring& copied) {
  std::wstring text = copied, result;
  auto start = std::chrono::steady_clock::now();
  IsCommandLine(text);
  DispatchCommand(processor, text, result);
  Run run{Seconds(start), result.size(), result.capacity()};
  benchmark::DoNotOptimize(result);
  if (result.rfind(L"error", 0) == 0 || result.rfind(L"unknown", 0) == 0) run.seconds = -1;
  processor.Store().WaitForSaves();
  return run;
}

void RunPair(benchmark::State& state, const Corpus& corpus, const std::wstring& commandLine, const std::string& tool,
             bool warm) {
  vx::test::StandaloneProcessor processor;
  const std::wstring copied = corpus.text + commandLine;
  if (warm) {
    UseWarmHeap();
    Dispatch(processor, copied);
  }
  std::vector<double> runs;
  Run run;
  for (auto _ : state) {
    if (!warm) UseColdHeap();
    run = Dispatch(processor, copied);
    if (run.seconds < 0) {
      state.SkipWithError("the command failed");
      break;
    }
    state.SetIterationTime(run.seconds);
    runs.push_back(run.seconds);
  }
  UseColdHeap();
  const double ours = Median(runs), theirs = ToolSeconds(tool, corpus);
  state.counters["ms"] = ours * 1000;
  state.counters["gnu_ms"] = theirs * 1000;
  state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
  state.counters["result_chars"] = double(run.chars);
  // Memory held by the result over what it needs.
  state.counters["capacity_ratio"] = run.chars ? double(run.capacity) / double(run.chars) : 0;
}

}  // namespace

Corpus MakeCorpus(const std::string& tag, std::wstring text) {
  Corpus corpus;
  if (const char* keep = std::getenv("VX_BENCH_CORPUS_DIR")) {
    corpus.file = std::filesystem::path(keep) / (tag + ".txt");
  } else {
    corpus.file = std::filesystem::temp_directory_path() /
                  ("vx-gnu-pairs-" + tag + "-" + std::to_string(::getpid()) + ".txt");
    TheScratch().files.push_back(corpus.file);
  }
  std::wstring lf;
  lf.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (!(text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')) lf += text[i];
  }
  std::ofstream(corpus.file, std::ios::binary) << vx::ToUtf8(lf);
  corpus.text = std::move(text);
  return corpus;
}

double ToolSeconds(const std::string& tool, const Corpus& corpus) {
  const std::string command =
      "LC_ALL=C.UTF-8 " + tool + " < '" + corpus.file.string() + "' > '" + TheScratch().output.string() + "'";
  std::vector<double> runs;
  for (int i = 0; i < kRuns; ++i) {
    auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) return 0;
    runs.push_back(Seconds(start));
  }
  return Median(runs);
}

int RegisterPairs(const std::vector<Pair>& pairs) {
  for (const Pair& pair : pairs) {
    for (bool warm : {false, true}) {
      benchmark::RegisterBenchmark((std::string(pair.name) + (warm ? "/warm" : "/cold")).c_str(),
                                   [=](benchmark::State& state) {
                                     RunPair(state, pair.corpus(), pair.commandLine, pair.tool, warm);
                                   })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(kRuns);
    }
  }
  return static_cast<int>(pairs.size());
}

}  // namespace vx::bench
