// What the UI thread pays for one clipboard reading: the line-end translation at the edge, and the
// routing of the largest command the host accepts (copy, repeat check, command test, line-feed
// count). Thread starts are refused here, so only the reading is timed.
#include <benchmark/benchmark.h>

#include "standalone_processor.h"
#include "arrays/command_processor.h"
#include "host/core/clipboard_host.h"
#include "platform/line_ends.h"

namespace {

std::wstring LinuxText(size_t length) {
  std::wstring text;
  text.reserve(length);
  while (text.size() + 40 < length) text += L"int value = compute(alpha, beta); // x\n";
  return text;
}

void BM_LineEndsOnReading(benchmark::State& state) {
  const std::wstring text = LinuxText(size_t(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(vx::ToEngineLineEnds(text));
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_LineEndsOnReading)->Arg(20'000)->Arg(20'000'000)->Unit(benchmark::kMillisecond);

void BM_LineEndsOnWriting(benchmark::State& state) {
  const std::wstring text = vx::ToEngineLineEnds(LinuxText(size_t(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(vx::ToPlatformLineEnds(text));
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_LineEndsOnWriting)->Arg(20'000)->Arg(20'000'000)->Unit(benchmark::kMillisecond);

class StillClipboard : public vx::IClipboard {
 public:
  uint32_t SequenceNumber() const override { return 1; }
  vx::ClipboardContent Read() override { return content; }
  std::optional<std::wstring> WriteText(const std::wstring& text) override { return text; }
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

void BM_ReadLargestCommand(benchmark::State& state) {
  static vx::test::StandaloneProcessor processor;
  StillClipboard clipboard;
  SteppingClock clock;
  RefusingLoop loop;
  const std::wstring body = vx::ToEngineLineEnds(LinuxText(size_t(state.range(0)) - 8));
  clipboard.content = {vx::ClipboardContent::Kind::kText, body + L"vx.p 3", {}};
  vx::CClipboardHost host(processor, clipboard, clock, loop);
  for (auto _ : state) host.ReadClipboard();
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(clipboard.content.text.size()));
}
BENCHMARK(BM_ReadLargestCommand)->Arg(20'000)->Arg(20'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
