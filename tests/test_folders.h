#pragma once
// Test programs never touch the user's own data: every folder they write is a fresh one under
// $VX_TEST_TMP (set by the test runner) or the system's temporary folder.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace vx::test {

inline std::filesystem::path FreshFolder(const std::string& tag) {
  static std::atomic<int> counter{0};
  const char* base = std::getenv("VX_TEST_TMP");
  std::error_code error;
  std::filesystem::path root = base ? std::filesystem::path(base) : std::filesystem::temp_directory_path(error);
  auto folder = std::filesystem::absolute(root, error) /
                ("vx-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(folder, error);
  std::filesystem::create_directories(folder, error);
  return folder;
}

}  // namespace vx::test
