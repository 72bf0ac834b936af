// The program never contends with itself for its own file: a load waits behind the saves its own
// save thread is writing, however many are queued, and is never refused because of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "arrays_fixture.h"
#include "engine/text.h"

namespace vx::test {
namespace {

using namespace std::chrono_literals;

// A script driving the clipboard: a thousand commands in quick succession, each saving an array
// under a name of its own, then commands that read back arrays already written while the rest
// still go to the file. Every read must give its array. Returns what went wrong, empty when nothing.
std::string BurstOfSavesThenLoads(const std::filesystem::path& home) {
  constexpr int kSaves = 1000;
  CArrayStore store(home);
  const auto name = [](int i) { return L"burst" + std::to_wstring(i); };
  for (int i = 0; i < kSaves; ++i) store.SaveArray(name(i), MakeOneDim({L"item " + std::to_wstring(i)}));
  // The saves are written in the order they were made: the ith is written once no more than the
  // saves after it are left.
  const auto left = [&] { return int(store.Unsaved().size()); };
  std::string faults;
  const auto load = [&](int i) {
    VornArrayPtr found;
    try {
      if (!store.FindArray(name(i), found)) {
        faults += "burst" + std::to_string(i) + " not found; ";
      } else if (found->items != std::vector<std::wstring>{L"item " + std::to_wstring(i)}) {
        faults += "burst" + std::to_string(i) + " has other items; ";
      }
    } catch (const CppSQLite3Exception& e) {
      faults += "burst" + std::to_string(i) + ": " + ToUtf8(e.ErrorMessage()) + "; ";
    }
  };
  // Loads while the queue drains, each of an array the file holds by then (the cache keeps only the
  // last three saved, so each comes from the file).
  for (int i = 0; i < kSaves - 10; i += 97) {
    int unsaved = left();
    // Looked at now and then: the list of what is left is long, and taken under the store's lock.
    for (; unsaved > kSaves - 1 - i; unsaved = left()) std::this_thread::sleep_for(10ms);
    if (unsaved < 20) break;
    load(i);
  }
  store.WaitForSaves();
  load(0);
  return faults;
}

// Ten programs side by side, each on a data folder of its own: the disk is busy with every one of
// them, so each program's saves hold its own file long and often. Three rounds, which the test runner
// may run at once.
class ArrayStoreOwnSaves : public ::testing::TestWithParam<int> {};

TEST_P(ArrayStoreOwnSaves, ABurstOfSavesNeverRefusesTheLoadsThatFollowIt) {
  constexpr int kSideBySide = 10;
  std::vector<std::string> faults(kSideBySide);
  std::vector<std::filesystem::path> homes;
  for (int i = 0; i < kSideBySide; ++i) homes.push_back(FreshFolder("burst"));
  {
    std::vector<std::thread> programs;
    for (int i = 0; i < kSideBySide; ++i) {
      programs.emplace_back([&, i] { faults[i] = BurstOfSavesThenLoads(homes[i]); });
    }
    for (std::thread& program : programs) program.join();
  }
  for (int i = 0; i < kSideBySide; ++i) {
    EXPECT_EQ(faults[i], "") << "program " << i;
    std::filesystem::remove_all(homes[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Round, ArrayStoreOwnSaves, ::testing::Range(1, 4));

}  // namespace
}  // namespace vx::test
