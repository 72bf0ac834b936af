#pragma once
// Routes copies as the clipboard host does, minus the clipboard and its timing: a command line runs
// through the dispatcher; a short plain copy feeds the temporary arrays and history; a file list
// feeds "tfile". Each session has its own processor and its own empty data folder, where the array
// database is opened for the session.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "arrays/command_processor.h"

namespace vx::test {

class GoldenSession {
 public:
  GoldenSession();
  ~GoldenSession();

  // Returns true and fills result when the text was a command; false for a plain copy.
  bool Copy(const std::wstring& text, std::wstring& result);
  // Convenience for tests: runs a copy that must be a command and returns its result.
  std::wstring Run(const std::wstring& text);
  void CopyFiles(const std::vector<std::wstring>& paths);

  CCommandProcessor& Processor() { return *processor; }
  const std::filesystem::path& DataFolder() const { return dataFolder; }

 private:
  std::filesystem::path dataFolder;
  std::unique_ptr<CCommandProcessor> processor;
  std::mutex commandLock;
};

// Control characters and non-ASCII characters as escapes, so a failure shows what differs.
std::string Escape(const std::wstring& text);

}  // namespace vx::test
