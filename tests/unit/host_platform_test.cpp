// The toolkit-free parts of the platform layer: line-end translation, file lists, locale names,
// the process clock's wrap-around.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/line_ends.h"
#include "platform/uri_list.h"

namespace vx {
namespace {

TEST(HostLineEnds, ReadingAndWritingTranslateAsTheClipboardConventionsDiffer) {
  struct Case {
    std::wstring platform, engine;
  };
  for (const Case& c : {Case{L"ab\nvx.p 3", L"ab\r\nvx.p 3"}, Case{L"a\r\nb", L"a\r\nb"}, Case{L"a\rb", L"a\rb"},
                        Case{L"\n\n", L"\r\n\r\n"}, Case{L"a\r\r\nb", L"a\r\r\nb"}, Case{L"", L""}}) {
    EXPECT_EQ(ToEngineLineEnds(c.platform), c.engine);
  }
  for (const Case& c : {Case{L"ab\nab\nab", L"ab\r\nab\r\nab"}, Case{L"a\nb", L"a\nb"}, Case{L"a\rb", L"a\rb"},
                        Case{L"a\r\nb", L"a\r\r\nb"}, Case{L"\n", L"\r\n"}}) {
    EXPECT_EQ(ToPlatformLineEnds(c.engine), c.platform);
  }
}

TEST(HostUriList, LocalFileUrlsBecomeDecodedPaths) {
  std::vector<std::wstring> paths;
  ASSERT_TRUE(LocalPathsFromUriList("# copied\r\nfile:///home/u/a%20b.txt\r\nfile://localhost/tmp/%C3%A9\r\n"
                                    "file:/x\n\n",
                                    paths));
  EXPECT_EQ(paths, (std::vector<std::wstring>{L"/home/u/a b.txt", L"/tmp/\u00e9", L"/x"}));
}

TEST(HostUriList, ListsThatAreNotAllLocalFilesAreNotFileLists) {
  std::vector<std::wstring> paths;
  for (const char* list : {"", "# only a comment\r\n", "https://example.com/a", "file:///a\r\nhttp://b/c",
                           "file://otherhost/a", "file:relative"}) {
    EXPECT_FALSE(LocalPathsFromUriList(list, paths)) << list;
    EXPECT_TRUE(paths.empty()) << list;
  }
}

TEST(HostLanguage, LocaleNamesMapToTheLanguageIds) {
  struct Case {
    const char* name;
    int id;
  };
  for (const Case& c : {Case{"zh_CN", 2052}, Case{"zh_CN.UTF-8", 2052}, Case{"zh-CN", 2052}, Case{"zh_TW", 1028},
                        Case{"en_US", 1033}, Case{"en_US.UTF-8@euro", 1033}, Case{"en_GB", 0}, Case{"C", 0}}) {
    EXPECT_EQ(LanguageIdFromLocaleName(c.name), c.id) << c.name;
  }
}

TEST(HostClock, NegativeDifferenceIsCorrectedByTheLargestInt) {
  EXPECT_EQ(ElapsedMs(1200, 1000), 200);
  EXPECT_EQ(ElapsedMs(5, 2147483000), 5 - 2147483000 + 2147483647);
  EXPECT_EQ(ElapsedMs(0, 2147483647), 0);
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(HostAutostart, EntryCountsWhenItsExecValueFitsTheBuffer) {
  const char* base = std::getenv("VX_TEST_TMP");
  std::filesystem::path config = std::filesystem::path(base ? base : "/tmp") / "host-autostart" / "config";
  std::filesystem::remove_all(config);
  std::filesystem::create_directories(config / "autostart");
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  EXPECT_FALSE(AutostartEntryExists());
  auto write = [&](const std::string& exec) {
    std::ofstream(AutostartEntryPath()) << "[Desktop Entry]\nType=Application\nExec=" << exec << "\n";
  };
  write("\"/opt/vastrode/vastrode\" /background");
  EXPECT_TRUE(AutostartEntryExists());
  write(std::string(255, 'x'));
  EXPECT_TRUE(AutostartEntryExists());
  write(std::string(256, 'x'));
  EXPECT_FALSE(AutostartEntryExists());
  ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace vx
