#include "golden_session.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "arrays/array_database.h"
#include "arrays/temp_arrays.h"
#include "engine/dispatch.h"
#include "engine/text.h"

namespace vx::test {
namespace {

std::filesystem::path MakeDataFolder() {
  static std::atomic<int> counter{0};
  const char* base = std::getenv("VX_TEST_TMP");
  std::filesystem::path root = base ? base : std::filesystem::temp_directory_path();
  auto folder = root / ("vx-golden-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

GoldenSession::GoldenSession() : dataFolder(MakeDataFolder()) {
  arrayDatabase.OpenAt(dataFolder);
  processor = std::make_unique<CCommandProcessor>();
}

GoldenSession::~GoldenSession() {
  processor->WaitForSaves();
  processor.reset();
  // Back to the process's own private database, for tests that run without a session.
  arrayDatabase.OpenAt(DefaultDataHome());
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder, ignored);
}

bool GoldenSession::Copy(const std::wstring& copied, std::wstring& result) {
  std::wstring text = copied;
  if (IsCommandLine(text)) {
    {
      std::lock_guard<std::mutex> lock(commandLock);
      DispatchCommand(*processor, text, result);
    }
    processor->WaitForSaves();
    return true;
  }
  // Only short copies feed the temporary arrays, as the clipboard reader decides.
  if (text.size() < 20000 && std::count(text.begin(), text.end(), L'\n') <= 99) {
    BuildTempArrays(*processor, text, commandLock);
  }
  return false;
}

std::wstring GoldenSession::Run(const std::wstring& text) {
  std::wstring result;
  if (!Copy(text, result)) return L"<not a command>";
  return result;
}

void GoldenSession::CopyFiles(const std::vector<std::wstring>& paths) {
  std::wstring text;
  for (const auto& path : paths) text += path + lineEnd;
  StoreDroppedFiles(*processor, text, commandLock);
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
