// Column commands over the largest text the host accepts: 100,000 lines, 20,000,000 characters of
// comma-separated words and numbers (tabs for getExcel). Get and split commands save their arrays
// like every run does: run the benchmarks with XDG_DATA_HOME pointing at a scratch folder.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "engine/text.h"
#include "timed_dispatch.h"

namespace {

constexpr int kLines = 100000;
constexpr size_t kLineChars = 198;  // with CR LF, 200 characters a line

// Cells of words and numbers joined by the separator, each line filled to kLineChars.
std::wstring MakeText(wchar_t separator) {
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> length(2, 12), letter(0, 35);
  const wchar_t* alphabet = L"abcdefghijklmnopqrstuvwxyz0123456789";
  std::wstring text, line;
  text.reserve(size_t(kLines) * (kLineChars + 2));
  for (int i = 0; i < kLines; ++i) {
    line.clear();
    while (line.size() < kLineChars) {
      if (!line.empty()) line += separator;
      for (int n = length(random); n > 0; --n) line += alphabet[letter(random)];
    }
    line.resize(kLineChars);
    text += line;
    text += lineEnd;
  }
  return text;
}

const std::wstring& Commas() {
  static const std::wstring text = MakeText(L',');
  return text;
}

const std::wstring& Tabs() {
  static const std::wstring text = MakeText(L'\t');
  return text;
}

#define VX_COLUMN_BENCH(name, input, command)                                   \
  void name(benchmark::State& state) { RunTimedCommand(state, input(), command); } \
  BENCHMARK(name)->UseManualTime()->Unit(benchmark::kMillisecond)

VX_COLUMN_BENCH(BM_GetColumnAllWords, Commas, L"vx.gc 0@w cols_bench");
VX_COLUMN_BENCH(BM_GetColumnLastWord, Commas, L"vx.gc ^-1@w cols_bench");
VX_COLUMN_BENCH(BM_GetColumnLiteralIgnoreCase, Commas, L"vx.gc 3:A -i cols_bench");
VX_COLUMN_BENCH(BM_GetAfterColumn, Commas, L"vx.gac 2:, cols_bench");
VX_COLUMN_BENCH(BM_GetBetweenColumn, Commas, L"vx.gwc 1:, ^-1:, cols_bench");
VX_COLUMN_BENCH(BM_ReplaceEveryComma, Commas, L"vx.rc 0:, ';'");
VX_COLUMN_BENCH(BM_ReplaceColumnTemplate, Commas, L"vx.rc 0@w '[$0#1]'");
VX_COLUMN_BENCH(BM_DeleteBeforeColumn, Commas, L"vx.dbc ^-1:,");
VX_COLUMN_BENCH(BM_ModifyEveryWord, Commas, L"vx.mc 0@w up");
VX_COLUMN_BENCH(BM_ModifyBetweenColumn, Commas, L"vx.mwc 1:, ^-1:, quo");
VX_COLUMN_BENCH(BM_AppendAfterEveryComma, Commas, L"vx.aac 0:, ' '");
VX_COLUMN_BENCH(BM_GetExcel, Tabs, L"vx.gx cols_bench");
VX_COLUMN_BENCH(BM_GetCSVData, Commas, L"vx.csv cols_bench");
VX_COLUMN_BENCH(BM_SplitColumnRegex, Commas, L"vx.spc /,/ cols_bench");
VX_COLUMN_BENCH(BM_SplitColumnLiteral, Commas, L"vx.spc :, cols_bench");

}  // namespace
