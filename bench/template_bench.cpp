// Templates are parsed once per run and rendered once per item; a print of 100,000 items and a
// plain copy at the host's limit must stay well below the time a user waits for a paste.
#include <benchmark/benchmark.h>

#include <mutex>

#include "standalone_processor.h"
#include "arrays/command_processor.h"
#include "arrays/temp_arrays.h"
#include "engine/dispatch.h"
#include "engine/keyword_template.h"

namespace {

void FillArrays(CCommandProcessor& processor) {
  auto names = std::make_shared<CVornArray>();
  names->dimension = kOneDim;
  auto table = std::make_shared<CVornArray>();
  table->dimension = kTwoDim;
  for (int i = 0; i < 100000; ++i) {
    names->items.push_back(L"name" + std::to_wstring(i));
    table->rows.push_back({L"key" + std::to_wstring(i), L"value" + std::to_wstring(i)});
  }
  processor.CacheArray(L"names", names);
  processor.CacheArray(L"table", table);
}

void BM_RenderTemplate100k(benchmark::State& state) {
  vx::test::StandaloneProcessor processor;
  FillArrays(processor);
  CKeyWordTemplate t;
  t.Parse(L"field#<00001> #<a> = $names; // $<table.1>: $table.-1#<nl>", processor);
  const MatchContext noMatch;
  for (auto _ : state) {
    std::wstring out;
    out.reserve(6000000);  // rendering only; print reserves its result the same way
    for (int32_t i = 0; i < 100000; ++i) t.RenderTo(out, i, noMatch);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_RenderTemplate100k)->Unit(benchmark::kMillisecond);

// The largest plain copy that still enters the history: 19,999 characters, 99 line feeds.
std::wstring LargestPlainCopy() {
  std::wstring line = L"  int value_12 = call(\"text\", 'c');\t// note\tcell ";
  std::wstring text;
  while (text.size() < 19999) {
    text += std::count(text.begin(), text.end(), L'\n') < 99 ? line + L"\r\n" : line;
  }
  text.resize(19999);
  return text;
}

void BM_BuildTempArraysLargestCopy(benchmark::State& state) {
  vx::test::StandaloneProcessor processor;
  std::mutex lock;
  const std::wstring text = LargestPlainCopy();
  for (auto _ : state) BuildTempArrays(processor, text, lock);
}
BENCHMARK(BM_BuildTempArraysLargestCopy)->Unit(benchmark::kMicrosecond);

void BM_Print100k(benchmark::State& state) {
  vx::test::StandaloneProcessor processor;
  for (auto _ : state) {
    std::wstring copy = L"vx.p 100000 'item#<000001>, #<b>, #<uuid>'", result;
    IsCommandLine(copy);
    DispatchCommand(processor, copy, result);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_Print100k)->Unit(benchmark::kMillisecond);

// A body at the host's limit (20,000,000 characters) of "#<" and "$<" that no ">" closes: one pass.
void BM_ParseUnclosedBrackets(benchmark::State& state) {
  vx::test::StandaloneProcessor processor;
  std::wstring content;
  while (content.size() < 20000000) content += L"#<$<";
  for (auto _ : state) {
    CKeyWordTemplate t;
    t.Parse(content, processor);
    benchmark::DoNotOptimize(t.tokens);
  }
}
BENCHMARK(BM_ParseUnclosedBrackets)->Unit(benchmark::kMillisecond);

}  // namespace
