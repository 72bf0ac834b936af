#pragma once
// A copy-and-paste session against the clipboard host's own routing and workers, with an in-memory
// clipboard, a clock that the session moves and an event loop that the session pumps: a command
// line runs on the command worker and its result is what the host writes back; a short plain copy
// feeds the temporary arrays and history; a file list feeds "tfile". Each session has its own
// store, whose database lives in a fresh data folder, and its own processor.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "arrays/array_store.h"
#include "arrays/command_processor.h"
#include "host/core/clipboard_host.h"
#include "host_fakes.h"

namespace vx::test {

class GoldenSession {
 public:
  GoldenSession();
  ~GoldenSession();

  // Copies the text as a user would, some time after the previous copy, and waits until the host
  // has done with it. Returns true and fills result with what the host put on the clipboard when
  // the copy was taken as a command; false when it was not (a plain copy, or one the host passed by).
  bool Copy(const std::wstring& text, std::wstring& result);
  // Convenience for tests: runs a copy that must be a command and returns its result.
  std::wstring Run(const std::wstring& text);
  void CopyFiles(const std::vector<std::wstring>& paths);

  CCommandProcessor& Processor() { return *processor; }
  CArrayStore& Store() { return *store; }
  const std::filesystem::path& DataFolder() const { return dataFolder; }

 private:
  // Reads the clipboard as the host's timer would, then waits until no worker runs.
  void Settle();

  std::filesystem::path dataFolder;
  std::unique_ptr<CArrayStore> store;
  std::unique_ptr<CCommandProcessor> processor;
  FakeClock clock;
  FakeClipboard clipboard{clock};
  FakeLoop loop;
  std::unique_ptr<CClipboardHost> host;
};

// Control characters and non-ASCII characters as escapes, so a failure shows what differs.
std::string Escape(const std::wstring& text);

}  // namespace vx::test
