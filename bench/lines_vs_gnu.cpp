// Line commands over the largest copy, each next to the GNU tool that does the same job on the same
// lines (see gnu_pairs.h for what is timed and what cold and warm mean).
#include <benchmark/benchmark.h>

#include <chrono>

#include "corpora.h"
#include "gnu_pairs.h"

namespace {

using vx::bench::CjkCorpus;
using vx::bench::IndentedCodeCorpus;
using vx::bench::CjkTenthCorpus;
using vx::bench::CodeCorpus;

// The least a command that outputs the whole text must do: write 20,000,000 wide characters into
// fresh memory (on a virtual machine most of it is page faults). Next to cat, which streams bytes.
void BM_LinesFloor(benchmark::State& state) {
  const vx::bench::Corpus& corpus = CodeCorpus();
  double total = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::wstring result;
    result.reserve(corpus.text.size());
    result.append(corpus.text);
    benchmark::DoNotOptimize(result);
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(elapsed);
    total += elapsed;
  }
  double toolSeconds = vx::bench::ToolSeconds("cat", corpus);
  state.counters["gnu_ms"] = toolSeconds * 1000;
  state.counters["ratio"] = toolSeconds > 0 ? total / static_cast<double>(state.iterations()) / toolSeconds : 0;
}
BENCHMARK(BM_LinesFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

const int kRegistered = vx::bench::RegisterPairs({
    {"BM_Lines/get/gl_regex", CodeCorpus, L"vx.gl /type==7/", "grep -E 'type==7'"},
    {"BM_Lines/get/gol", CodeCorpus, L"vx.gol", "sed -n 'p;n'"},
    {"BM_Lines/delete/dl_regex", CodeCorpus, L"vx.dl /type==7/", "grep -vE 'type==7'"},
    {"BM_Lines/trim/trim", CodeCorpus, L"vx.trim", "sed -E 's/^[[:space:]]+//;s/[[:space:]]+$//'"},
    {"BM_Lines/breaks/rnl", CodeCorpus, L"vx.rnl ,", "tr '\\n' ','"},
    {"BM_Lines/replace/rl_regex", CodeCorpus, L"vx.rl 'replaced line' /type==7/",
     "sed -E '/type==7/s/.*/replaced line/'"},
    {"BM_Lines/replace/rl_counter", CodeCorpus, L"vx.rl 'item #1'", "awk '{print \"item \" NR}'"},
    {"BM_Lines/append/aal", CodeCorpus, L"vx.aal ';//end'", "sed 's|$|;//end|'"},
    {"BM_Lines/insert/ial", CodeCorpus, L"vx.ial '// note'", "sed 'a // note'"},
    {"BM_Lines/modify/ml_up", CodeCorpus, L"vx.ml up", "tr '[:lower:]' '[:upper:]'"},
    {"BM_Lines/sort/code", CodeCorpus, L"vx.sort", "sort"},
    {"BM_Lines/sort/cjk", CjkCorpus, L"vx.sort", "sort"},
    {"BM_Lines/sort/indented", IndentedCodeCorpus, L"vx.sort", "sort"},
    {"BM_Lines/sort/cjk_tenth", CjkTenthCorpus, L"vx.sort", "sort"},
    // Byte order, which is our order on these lines: on one thread and as it runs by default.
    {"BM_Lines/sort/code_bytes_one_thread", CodeCorpus, L"vx.sort", "LC_ALL=C sort --parallel=1"},
    {"BM_Lines/sort/code_bytes", CodeCorpus, L"vx.sort", "LC_ALL=C sort"},
    {"BM_Lines/sort/indented_bytes_one_thread", IndentedCodeCorpus, L"vx.sort", "LC_ALL=C sort --parallel=1"},
    {"BM_Lines/sort/indented_bytes", IndentedCodeCorpus, L"vx.sort", "LC_ALL=C sort"},
});

}  // namespace
