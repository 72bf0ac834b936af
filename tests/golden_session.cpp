/*
 * Drives a clipboard host through in-memory fakes, so tests can copy text or files and see what
 * the host writes back. Each copy advances the fake clock and changes the fake clipboard, which
 * calls the host at once. Settling then fires the armed timers and pumps the UI queue until the
 * workers are done. A separate helper makes wide text printable.
 */
#include "golden_session.h"

#include <cstdio>

#include "engine/text.h"
#include "test_folders.h"

namespace vx::test {

GoldenSession::GoldenSession()
    : dataFolder(FreshFolder("golden")),
      store(std::make_unique<CArrayStore>(dataFolder)),
      processor(std::make_unique<CCommandProcessor>(*store)),
      host(std::make_unique<CClipboardHost>(*processor, clipboard, clock, loop)) {
  // Set once the host exists, because the handler uses it; the host's own writes come back through
  // here too, synchronously.
  clipboard.SetChangeHandler([this] { host->OnClipboardUpdate(); });
  loop.SetTimerHandler([this](int id) { host->OnTimer(id); });
}

GoldenSession::~GoldenSession() {
  // Users go before what they use: the host refers to the processor, which refers to the store,
  // whose database lives in the folder removed last.
  host.reset();  // waits for the workers
  processor.reset();
  store->Close();
  store.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder, ignored);
}

void GoldenSession::Settle() {
  loop.FireTimers();
  loop.PumpUntil([this] { return !host->IsBusy() && host->TempWorkerCount() == 0 && host->DropWorkerCount() == 0; });
}

bool GoldenSession::Copy(const std::wstring& text, std::wstring& result) {
  // A user's copies are seconds apart: neither the repeat window nor our own write's echo applies.
  clock.Advance(1000);
  const size_t writesBefore = clipboard.writes.size();
  clipboard.CopyText(text);
  Settle();
  // A command always ends with a write: its result, or the notice that refused it.
  if (clipboard.writes.size() == writesBefore) return false;
  result = clipboard.writes.back().text;
  return true;
}

std::wstring GoldenSession::Run(const std::wstring& text) {
  std::wstring result;
  if (!Copy(text, result)) return L"<not a command>";
  return result;
}

void GoldenSession::CopyFiles(const std::vector<std::wstring>& paths) {
  clock.Advance(1000);
  clipboard.CopyFiles(paths);
  Settle();
}

std::string Escape(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) {
    char buffer[16];
    if (c == L'\r') out += "\\r";
    else if (c == L'\n') out += "\\n";
    else if (c == L'\t') out += "\\t";
    else if (c == L'\\') out += "\\\\";
    else if (c < 0x20 || c == 0x7F) {
      // Two hex digits are enough here: 0x1B becomes \x1B.
      std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(c));
      out += buffer;
    } else if (c > 0x7F) {
      out += ToUtf8(std::wstring(1, c));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace vx::test
