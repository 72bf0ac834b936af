// String commands over the largest text the host accepts: 100,000 lines, 20,000,000 characters.
// Every run walks the whole text once; the get and split commands save their arrays like every run
// does: run the benchmarks with XDG_DATA_HOME pointing at a scratch folder.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/text.h"
#include "timed_dispatch.h"

namespace {

// Lines of words, numbers, key=value pairs and punctuation, 198 characters and a line end each.
const std::wstring& LargestText() {
  // Built on the first call and kept for the later ones. That call comes before the timed loop
  // starts, so the building never counts in a run.
  static const std::wstring text = [] {
    constexpr size_t kLines = 100'000, kLineChars = 198;
    const wchar_t* words[] = {L"alpha", L"Beta_2", L"gamma", L"DELTA", L"key=42", L"x=7", L"cat", L"concat"};
    // The fixed seed gives the same text each time the program runs, so times of two runs can be
    // compared.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> pick(0, 7), number(0, 99999);
    std::wstring out;
    // 100,000 lines of 198 + 2 characters make the full 20,000,000, so the string never grows
    // while it is filled.
    out.reserve(kLines * (kLineChars + 2));
    for (size_t i = 0; i < kLines; ++i) {
      std::wstring line;
      // A round adds 8 ("x=7, 0; ") to 15 ("key=42, 99999; ") characters, so the loop stops
      // somewhere from 198 to 212.
      while (line.size() < kLineChars) {
        line += words[pick(random)];
        line += L", ";
        line += std::to_wstring(number(random));
        line += L"; ";
      }
      // Cuts the overshoot to keep the total exact; a line may therefore end in the middle of a
      // word or number.
      line.resize(kLineChars);
      out += line;
      out += lineEnd;
    }
    return out;
  }();
  return text;
}

// The text ends in a line end, so the command appended to it stands on a last line of its own.
void RunCommand(benchmark::State& state, const std::wstring& command) {
  RunTimedCommand(state, LargestText(), command);
}

void BM_GetProgramWords(benchmark::State& state) { RunCommand(state, L"vx.gs"); }
void BM_GetWords(benchmark::State& state) { RunCommand(state, L"vx.gs @w"); }
void BM_GetOddNumbers(benchmark::State& state) { RunCommand(state, L"vx.gos @d"); }
// On "key=42" group 1 holds "key", on "x=7" it holds "x".
void BM_GetGroup(benchmark::State& state) { RunCommand(state, L"vx.gs /(\\w+)=\\d+/ keys -g 1"); }
void BM_ReplaceProgramWords(benchmark::State& state) { RunCommand(state, L"vx.rs @pw ="); }
void BM_ReplaceLiteral(benchmark::State& state) { RunCommand(state, L"vx.rs :; |"); }
// The text has "cat" only in lower case and also inside "concat", so both options matter to which
// hits count.
void BM_ReplaceLiteralWholeWordIgnoreCase(benchmark::State& state) { RunCommand(state, L"vx.rs :CAT dog -w -i"); }
// The groups change sides: "key=42" becomes "42=key", followed by what #1 renders.
void BM_ReplaceGroupsTemplate(benchmark::State& state) { RunCommand(state, L"vx.rs /(\\w+)=(\\d+)/ $2=$1#1"); }
void BM_ModifyWordsUp(benchmark::State& state) { RunCommand(state, L"vx.ms @w up"); }
void BM_ModifyEvenQuote(benchmark::State& state) { RunCommand(state, L"vx.mes @d quo"); }
void BM_AppendAfterNumbers(benchmark::State& state) { RunCommand(state, L"vx.aas @d #<1>"); }
void BM_AppendBeforeOdd(benchmark::State& state) { RunCommand(state, L"vx.abos :, _"); }
void BM_SplitLines(benchmark::State& state) { RunCommand(state, L"vx.sps"); }
void BM_SplitWholeText(benchmark::State& state) { RunCommand(state, L"vx.sps :; -n 0"); }

// Manual time is needed because RunTimedCommand reports its own measurement; the library's clock
// would also count the text copy and the wait for saves.
BENCHMARK(BM_GetProgramWords)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetWords)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetOddNumbers)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetGroup)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceProgramWords)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceLiteral)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceLiteralWholeWordIgnoreCase)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceGroupsTemplate)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModifyWordsUp)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModifyEvenQuote)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendAfterNumbers)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendBeforeOdd)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitLines)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitWholeText)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
