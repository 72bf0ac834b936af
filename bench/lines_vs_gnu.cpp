// Line commands over the largest text the host accepts (100,000 lines, 20,000,000 characters),
// each next to the GNU tool that does the same job on the same lines. The counter "ratio" is the
// command's time over the tool's (the tool reads a file and writes one; both in a UTF-8 locale);
// "capacity_ratio" is the memory the result holds over its length.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "standalone_processor.h"
#include "arrays/command_processor.h"
#include "engine/dispatch.h"
#include "engine/text.h"

namespace {

constexpr int kLines = 99'999;  // plus the command line: 100,000 line feeds at most
constexpr size_t kLineLength = 198;

std::wstring MakeLine(int i) {
  std::wstring line = L"  line " + std::to_wstring(100000 + i).substr(1) + L" type==" + std::to_wstring(i % 10) +
                      L" name=\"item" + std::to_wstring(i) + L"\" ";
  for (size_t k = 0; line.size() < kLineLength - 2; ++k) line += static_cast<wchar_t>(L'a' + (i + k) % 26);
  return line + L"  ";
}

struct Corpus {
  std::wstring body;  // CR LF line ends, as the engine receives a copy
  std::filesystem::path file;  // the same lines with LF line ends, for the GNU tools
  std::filesystem::path output;

  Corpus() {
    body.reserve(kLines * (kLineLength + 2));
    std::string utf8;
    for (int i = 0; i < kLines; ++i) {
      std::wstring line = MakeLine(i);
      body += line + lineEnd;
      utf8 += vx::ToUtf8(line) + "\n";
    }
    auto folder = std::filesystem::temp_directory_path();
    file = folder / ("vx-lines-bench-" + std::to_string(::getpid()) + ".txt");
    output = folder / ("vx-lines-bench-" + std::to_string(::getpid()) + ".out");
    std::ofstream(file, std::ios::binary) << utf8;
  }
  ~Corpus() {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::remove(output, ignored);
  }
};

Corpus& TheCorpus() {
  static Corpus corpus;
  return corpus;
}

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of three runs of the tool, in seconds.
double TimeTool(const std::string& tool) {
  Corpus& corpus = TheCorpus();
  std::string command = "LC_ALL=C.UTF-8 " + tool + " < '" + corpus.file.string() + "' > '" + corpus.output.string() + "'";
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) return 0;
    best = std::min(best, Seconds(start));
  }
  return best;
}

void RunFamily(benchmark::State& state, const std::wstring& commandLine, const std::string& tool) {
  Corpus& corpus = TheCorpus();
  vx::test::StandaloneProcessor processor;
  const std::wstring copied = corpus.body + commandLine;
  double total = 0;
  size_t resultSize = 0, resultCapacity = 0;
  for (auto _ : state) {
    std::wstring text = copied, result;
    auto start = std::chrono::steady_clock::now();
    IsCommandLine(text);
    DispatchCommand(processor, text, result);
    double elapsed = Seconds(start);
    state.SetIterationTime(elapsed);
    total += elapsed;
    resultSize = result.size();
    resultCapacity = result.capacity();
    benchmark::DoNotOptimize(result);
  }
  double toolSeconds = TimeTool(tool);
  double mean = total / static_cast<double>(state.iterations());
  state.counters["result_chars"] = static_cast<double>(resultSize);
  // Memory held by the result over what it needs: the result is sized once, before it is written.
  state.counters["capacity_ratio"] = resultSize ? static_cast<double>(resultCapacity) / resultSize : 0;
  state.counters["gnu_ms"] = toolSeconds * 1000;
  state.counters["ratio"] = toolSeconds > 0 ? mean / toolSeconds : 0;
}

// The least a command that outputs the whole text must do: write 20,000,000 wide characters into
// fresh memory (on a virtual machine most of it is page faults). Next to cat, which streams bytes.
void BM_LinesFloor(benchmark::State& state) {
  Corpus& corpus = TheCorpus();
  double total = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::wstring result;
    result.reserve(corpus.body.size());
    result.append(corpus.body);
    benchmark::DoNotOptimize(result);
    double elapsed = Seconds(start);
    state.SetIterationTime(elapsed);
    total += elapsed;
  }
  double toolSeconds = TimeTool("cat");
  state.counters["gnu_ms"] = toolSeconds * 1000;
  state.counters["ratio"] = toolSeconds > 0 ? total / static_cast<double>(state.iterations()) / toolSeconds : 0;
}
BENCHMARK(BM_LinesFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

struct Family {
  const char* name;
  std::wstring commandLine;
  std::string tool;
};

const std::vector<Family> kFamilies = {
    {"get/gl_regex", L"vx.gl /type==7/", "grep -E 'type==7'"},
    {"get/gol", L"vx.gol", "sed -n 'p;n'"},
    {"delete/dl_regex", L"vx.dl /type==7/", "grep -vE 'type==7'"},
    {"trim/trim", L"vx.trim", "sed -E 's/^[[:space:]]+//;s/[[:space:]]+$//'"},
    {"breaks/rnl", L"vx.rnl ,", "tr '\\n' ','"},
    {"replace/rl_regex", L"vx.rl 'replaced line' /type==7/", "sed -E '/type==7/s/.*/replaced line/'"},
    {"replace/rl_counter", L"vx.rl 'item #1'", "awk '{print \"item \" NR}'"},
    {"append/aal", L"vx.aal ';//end'", "sed 's|$|;//end|'"},
    {"insert/ial", L"vx.ial '// note'", "sed 'a // note'"},
    {"modify/ml_up", L"vx.ml up", "tr '[:lower:]' '[:upper:]'"},
};

const int kRegistered = [] {
  for (const Family& family : kFamilies) {
    benchmark::RegisterBenchmark((std::string("BM_Lines/") + family.name).c_str(),
                                 [&family](benchmark::State& state) { RunFamily(state, family.commandLine, family.tool); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
  return 0;
}();

}  // namespace
