// The stages of one large copy, each on its own: the copy of bench/clipboard_e2e.sh (100,000 lines
// of code-like text, about 19.4 million characters, with vx.gl /get[A-Z][a-z]+\([0-9]{3}\)/ as the
// last line). Convert: the clipboard's UTF-8 (or Qt's UTF-16) into the engine's text, piece by piece
// as it arrives. Route: what the UI thread does with the text once read. Dispatch: the command on
// the worker. Write: the result into the clipboard's UTF-8. Every stage gets fresh memory, as the
// resident program does for each copy. The read itself (the transfer from the clipboard's owner)
// and the whole copy on the real clipboard are timed by bench/clipboard_e2e.sh.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "arrays/command_processor.h"
#include "engine/dispatch.h"
#include "host/core/clipboard_host.h"
#include "platform/clipboard_text.h"
#include "standalone_processor.h"
#include "timed_dispatch.h"

namespace {

const std::string& CopiedUtf8() {
  static const std::string text = [] {
    static const char* const words[] = {"Value",  "Name",   "Count",  "Index",  "Offset",
                                        "Buffer", "Handle", "Length", "Parent", "Child"};
    std::string all;
    all.reserve(20'000'000);
    char hit[64], body[256];
    for (int i = 0; i < 100'000; ++i) {
      std::string line(size_t(4 * (i % 4 + 1)), ' ');
      if (i % 10 == 3) {
        std::snprintf(hit, sizeof hit, "get%s(%03d)", words[i % 10], i % 1000);
      } else {
        std::snprintf(hit, sizeof hit, "put%s(%d)", words[i % 10], i);
      }
      std::snprintf(body, sizeof body,
                    "auto result_%06d = context->%s + compute(alpha_%d, beta_%d, \"label %d\"); // checks %d items", i,
                    hit, i % 97, i % 89, i, i % 1000);
      line += body;
      while (line.size() < size_t(183 + i % 17)) line += " /*x*/";
      all += line;
      all += '\n';
    }
    return all + "vx.gl /get[A-Z][a-z]+\\([0-9]{3}\\)/";
  }();
  return text;
}

const std::wstring& CopiedText() {
  static const std::wstring text = [] {
    vx::EngineTextBuilder builder(CopiedUtf8().size());
    builder.AddUtf8(CopiedUtf8());
    return builder.Finish();
  }();
  return text;
}

// The owner hands a large text over in pieces of this size.
constexpr size_t kPiece = 1 << 20;

void BM_CopyConvertUtf8(benchmark::State& state) {
  const std::string& bytes = CopiedUtf8();
  for (auto _ : state) {
    vx::EngineTextBuilder builder(bytes.size() + bytes.size() / 8);
    for (size_t at = 0; at < bytes.size(); at += kPiece) builder.AddUtf8(std::string_view(bytes).substr(at, kPiece));
    std::wstring text = builder.Finish();
    benchmark::DoNotOptimize(builder.Print());
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_CopyConvertUtf8)->Unit(benchmark::kMillisecond);

void BM_CopyConvertQtUtf16(benchmark::State& state) {
  const std::wstring& text = CopiedText();
  const std::u16string units(text.begin(), text.end());  // the text is all ASCII
  for (auto _ : state) {
    vx::EngineTextBuilder builder(units.size() + units.size() / 8);
    builder.AddUtf16(units);
    std::wstring read = builder.Finish();
    benchmark::DoNotOptimize(read.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(units.size()));
}
BENCHMARK(BM_CopyConvertQtUtf16)->Unit(benchmark::kMillisecond);

class StillClipboard : public vx::IClipboard {
 public:
  uint32_t SequenceNumber() const override { return 1; }
  vx::ClipboardContent Read() override { return std::move(content); }
  std::optional<vx::TextPrint> WriteText(const std::wstring& text) override { return vx::TextPrint::Of(text); }
  vx::ClipboardContent content;
};

// Each reading comes 300 ms after the previous one, so no repeat check drops it.
class SteppingClock : public vx::IClock {
 public:
  int32_t NowMs() override { return now += 300; }
  void SleepMs(int32_t) override {}
  int32_t now = 0;
};

class RefusingLoop : public vx::IEventLoop {
 public:
  void ArmTimer(int, int) override {}
  void RunOnUiThread(std::function<void()>) override {}
  bool StartThread(std::function<void()>) override { return false; }
};

// The UI thread's share of a large copy once it has been read: the repeat and echo checks, the
// command test, the limits, the processing notice. Thread starts are refused, so nothing runs.
void BM_CopyRoute(benchmark::State& state) {
  static vx::test::StandaloneProcessor processor;
  StillClipboard clipboard;
  SteppingClock clock;
  RefusingLoop loop;
  vx::CClipboardHost host(processor, clipboard, clock, loop);
  // With what the reading counts on the way, as the clipboard hands it over.
  const vx::TextPrint print = vx::TextPrint::Of(CopiedText());
  const size_t lineFeeds = size_t(std::count(CopiedText().begin(), CopiedText().end(), L'\n'));
  for (auto _ : state) {
    state.PauseTiming();
    clipboard.content = {vx::ClipboardContent::Kind::kText, CopiedText(), {}, print, nullptr, lineFeeds};
    state.ResumeTiming();
    host.ReadClipboard();
  }
}
BENCHMARK(BM_CopyRoute)->Unit(benchmark::kMillisecond);

void BM_CopyDispatch(benchmark::State& state) {
  const std::wstring& text = CopiedText();
  const size_t command = text.rfind(L'\n') + 1;
  RunTimedCommand(state, text.substr(0, command), text.substr(command));
}
BENCHMARK(BM_CopyDispatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The result, written as the clipboard's UTF-8 into a fresh block, as the program places it.
void BM_CopyWriteResult(benchmark::State& state) {
  static const std::wstring result = [] {
    std::wstring copied = CopiedText(), out;
    vx::test::StandaloneProcessor processor;
    IsCommandLine(copied);
    DispatchCommand(processor, copied, out);
    processor.Store().WaitForSaves();
    return out;
  }();
  for (auto _ : state) {
    auto bytes = std::make_unique_for_overwrite<char[]>(vx::ClipboardUtf8Room(result.size()));
    vx::TextPrint print;
    benchmark::DoNotOptimize(vx::WriteClipboardUtf8(result, bytes.get(), print));
    benchmark::DoNotOptimize(print);
  }
  state.counters["result_chars"] = double(result.size());
}
BENCHMARK(BM_CopyWriteResult)->Unit(benchmark::kMillisecond);

}  // namespace
