// The toolkit-free parts of the platform layer: the clipboard's text conversions, file lists,
// locale names, the process clock's wrap-around.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/dispatch.h"
#include "engine/limits.h"
#include "engine/text.h"
#include "platform/clipboard_text.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/uri_list.h"
#include "unit/largest_inputs.h"

namespace vx {
namespace {

std::wstring ReadUtf8(std::string_view bytes) {
  EngineTextBuilder builder;
  builder.AddUtf8(bytes);
  return builder.Finish();
}

std::string WriteUtf8(std::wstring_view text, TextPrint& readBack) {
  std::string bytes(ClipboardUtf8Room(text.size()), '\0');
  bytes.resize(WriteClipboardUtf8(text, bytes.data(), readBack));
  return bytes;
}

TEST(HostLineEnds, ReadingAndWritingTranslateAsTheClipboardConventionsDiffer) {
  struct Case {
    std::wstring platform, engine;
  };
  for (const Case& c : {Case{L"ab\nvx.p 3", L"ab\r\nvx.p 3"}, Case{L"a\r\nb", L"a\r\nb"}, Case{L"a\rb", L"a\rb"},
                        Case{L"\n\n", L"\r\n\r\n"}, Case{L"a\r\r\nb", L"a\r\r\nb"}, Case{L"", L""}}) {
    // The same text as UTF-8, as Qt's UTF-16 and as code points reads the same.
    EXPECT_EQ(ReadUtf8(ToUtf8(c.platform)), c.engine);
    EngineTextBuilder utf16, utf32;
    utf16.AddUtf16(std::u16string(c.platform.begin(), c.platform.end()));
    utf32.AddUtf32(c.platform);
    EXPECT_EQ(utf16.Finish(), c.engine);
    EXPECT_EQ(utf32.Finish(), c.engine);
  }
  for (const Case& c : {Case{L"ab\nab\nab", L"ab\r\nab\r\nab"}, Case{L"a\nb", L"a\nb"}, Case{L"a\rb", L"a\rb"},
                        Case{L"a\r\nb", L"a\r\r\nb"}, Case{L"\n", L"\r\n"}}) {
    TextPrint ignored;
    EXPECT_EQ(WriteUtf8(c.engine, ignored), ToUtf8(c.platform));
  }
}

TEST(HostClipboardText, CharactersBeyondAsciiCrossBothWaysAndBadInputBecomesReplacement) {
  const std::wstring wide = L"\u00e9\u4e2d\U0001F600\r\nz";
  TextPrint ignored;
  EXPECT_EQ(ReadUtf8(WriteUtf8(wide, ignored)), wide);
  EngineTextBuilder pair;
  pair.AddUtf16(u"\U0001F600\xD800x");
  EXPECT_EQ(pair.Finish(), L"\U0001F600\xFFFDx");
  struct Case {
    std::string bytes;
    std::wstring text;
  };
  for (const Case& c : {Case{"a\x80z", L"a\xFFFDz"}, Case{"\xC0\xAF", L"\xFFFD\xFFFD"},
                        Case{"\xED\xA0\x80", L"\xFFFD\xFFFD\xFFFD"}, Case{"\xF4\x90\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD"},
                        Case{"ab\xE4\xB8", L"ab\xFFFD"}, Case{"\xE4\xB8x\xB8", L"\xFFFDx\xFFFD"}}) {
    EXPECT_EQ(ReadUtf8(c.bytes), c.text) << c.bytes;
    // A file list's names read the same, with no text around them.
    EXPECT_EQ(Utf8AsCopiedText(c.bytes), c.text) << c.bytes;
  }
  // Values that are not characters are written as U+FFFD.
  EXPECT_EQ(WriteUtf8(std::wstring{L'a', wchar_t(0xD800), wchar_t(0x110000)}, ignored), "a\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(HostClipboardText, PiecesSplitAnywhereReadAsTheWholeText) {
  const std::string whole = ToUtf8(L"x\r\n\u00e9\n\u4e2d\r\U0001F600\n\nend\r");
  const std::wstring expected = ReadUtf8(whole);
  EngineTextBuilder reference;
  reference.AddUtf8(whole);
  reference.Finish();
  for (size_t first = 0; first <= whole.size(); ++first) {
    for (size_t second = first; second <= whole.size(); ++second) {
      EngineTextBuilder builder;
      builder.AddUtf8(std::string_view(whole).substr(0, first));
      builder.AddUtf8(std::string_view(whole).substr(first, second - first));
      builder.AddUtf8(std::string_view(whole).substr(second));
      EXPECT_EQ(builder.Finish(), expected) << first << "," << second;
      EXPECT_EQ(builder.Print(), reference.Print()) << first << "," << second;
    }
  }
}

TEST(HostClipboardText, PrintsFollowTheTextThatAReadingGives) {
  for (const std::wstring& text : {std::wstring(L"a\nb\r\nc\r\r\nd\re"), std::wstring(L"\n"), std::wstring(L""),
                                   std::wstring(L"\u4e2d\U0001F600\r\n"), std::wstring{L'q', wchar_t(0xDC00)}}) {
    // What is read carries the print of its own text.
    EngineTextBuilder builder;
    builder.AddUtf32(text);
    std::wstring read = builder.Finish();
    EXPECT_EQ(builder.Print(), TextPrint::Of(read));
    // A write knows the print of what reading it back gives, without reading it back.
    TextPrint readBack;
    std::string written = WriteUtf8(read, readBack);
    EXPECT_EQ(readBack, TextPrint::Of(ReadUtf8(written)));
  }
  // The print tells apart texts of one length that differ in one place or in order.
  const std::vector<std::wstring> alike = {L"abcdefgh", L"abcdefgi", L"bacdefgh", L"abcdefhg", L"ebcdafgh",
                                           L"abcd\U00010000fgh"};
  for (size_t i = 0; i < alike.size(); ++i) {
    for (size_t j = i + 1; j < alike.size(); ++j) EXPECT_NE(TextPrint::Of(alike[i]), TextPrint::Of(alike[j]));
  }
}

// Long runs of plain ASCII are written a block at a time: whatever stands where a block begins or
// ends, the bytes and the print are those of the text.
TEST(HostClipboardText, WritingGivesTheSameWhereverALineEndOrWideCharacterStands) {
  struct Special {
    std::wstring engine;
    std::string platform;
  };
  const std::vector<Special> specials = {
      {L"\r\n", "\n"},        {L"\n", "\n"},           {L"\r", "\r"},
      {L"\r\r\n", "\r\n"},    {L"\u00e9", "\xC3\xA9"}, {L"\U0001F600", "\xF0\x9F\x98\x80"},
      {std::wstring(1, wchar_t(0xD800)), "\xEF\xBF\xBD"}, {L"\r\n\r\n", "\n\n"}};
  for (const Special& special : specials) {
    for (size_t before = 0; before < 40; ++before) {
      const std::wstring text = std::wstring(before, L'x') + special.engine + std::wstring(37, L'y') + special.engine;
      TextPrint readBack;
      const std::string written = WriteUtf8(text, readBack);
      EXPECT_EQ(written, std::string(before, 'x') + special.platform + std::string(37, 'y') + special.platform)
          << before;
      EXPECT_EQ(readBack, TextPrint::Of(ReadUtf8(written))) << before;
    }
  }
}

// An owner that sends a large text in pieces may announce no size: room is set aside for the
// longest text kept, and what the text did not use of it is given back when it ends.
TEST(HostClipboardText, TextInPiecesGivesBackTheRoomItDidNotUse) {
  std::string whole;
  for (int i = 0; whole.size() < (size_t(3) << 20); ++i) {
    whole += "line " + std::to_string(i) + " \u00e9\u4e2d" + std::string(40, '-') + "\n";
  }
  const std::wstring expected = ReadUtf8(whole);
  EngineTextBuilder builder(0, kMaxCommandLength + kMaxCommandLineFeeds);
  for (size_t at = 0; at < whole.size(); at += 65521) builder.AddUtf8(std::string_view(whole).substr(at, 65521));
  const std::wstring text = builder.Finish();
  ASSERT_EQ(text, expected);
  ASSERT_GT(text.capacity(), 4 * text.size());
  ASSERT_LE(text.capacity(), kMaxCommandLength);

  const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
  const uintptr_t tail = (uintptr_t(text.data() + text.size() + 1) + page - 1) & ~(page - 1);
  const uintptr_t end = uintptr_t(text.data() + text.capacity() + 1) & ~(page - 1);
  std::vector<unsigned char> resident((end - tail) / page);
  ASSERT_EQ(mincore(reinterpret_cast<void*>(tail), end - tail, resident.data()), 0);
  EXPECT_EQ(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return (r & 1) != 0; }), 0);
}

// What is read of a copy is bounded by what can still be used of it: past the most a command takes,
// only blanks are counted, and anything else leaves just the print and the start of the last line.
// The reading translation without any bound.
std::wstring Translated(std::wstring_view platform) {
  std::wstring engine;
  for (size_t i = 0; i < platform.size(); ++i) {
    if (platform[i] == L'\n' && (i == 0 || platform[i - 1] != L'\r')) engine += L'\r';
    engine += platform[i];
  }
  return engine;
}

TEST(HostClipboardText, TextPastTheCommandLimitsKeepsOnlyWhatTellsItsLastLine) {
  VX_LARGEST_INPUTS();
  const std::wstring body = std::wstring(kMaxCommandLineFeeds, L'\n');
  struct Case {
    std::wstring ending;
    bool tooLarge;
  };
  // The body's line feeds are at the limit; each ending adds to them or not.
  for (const Case& c : {Case{L"vx.h", false}, Case{L"vx.h\n\n \t\r\n", false}, Case{L"\nvx.h", true},
                        Case{L"\n  vx.h  \n \n", true}, Case{L"\nvx", true}, Case{L"\nvx.h\n \v", true},
                        Case{L"\n\f vx.p 2 \r\n", true}, Case{L"\nvx\t.h", true}, Case{L"\nabc\nvx.h\n\nq", true}}) {
    const std::wstring whole = body + c.ending;
    EngineTextBuilder builder, fromUtf8;
    builder.AddUtf32(whole);
    std::wstring text = builder.Finish();
    // The same text as UTF-8, the way it mostly comes.
    fromUtf8.AddUtf8(ToUtf8(whole));
    EXPECT_EQ(fromUtf8.Finish(), text) << ToUtf8(c.ending);
    EXPECT_EQ(fromUtf8.TooLarge(), c.tooLarge) << ToUtf8(c.ending);
    const std::string label = ToUtf8(c.ending);
    EXPECT_EQ(builder.TooLarge(), c.tooLarge) << label;
    std::wstring all = Translated(whole);
    EXPECT_EQ(builder.Print(), TextPrint::Of(all)) << label;
    // Whatever is kept ends in a command line exactly when the whole text does.
    const bool command = IsCommandLine(all);
    EXPECT_EQ(IsCommandLine(text), command) << label;
    if (c.tooLarge) {
      EXPECT_LE(text.size(), 3u) << label;
    } else {
      EXPECT_EQ(text, all) << label;
      EXPECT_EQ(builder.LineFeeds(), size_t(std::count(text.begin(), text.end(), L'\n'))) << label;
    }
  }
}

TEST(HostClipboardText, TextOfTheLongestCommandIsKeptAndBlanksAfterItAreOnlyCounted) {
  VX_LARGEST_INPUTS();
  // A last line as long as the limit, then blanks: the command is kept whole; one more character
  // that is not blank makes it too large.
  std::string line = "vx.p " + std::string(kMaxCommandLength - 5, 'x');
  for (const auto& [ending, tooLarge] : {std::pair<std::string, bool>{"", false}, {" \r\n\t\n", false}, {" \n y", true}}) {
    EngineTextBuilder builder(0, kMaxCommandLength);
    for (size_t at = 0; at < line.size(); at += 1 << 20) builder.AddUtf8(std::string_view(line).substr(at, 1 << 20));
    builder.AddUtf8(ending);
    std::wstring text = builder.Finish();
    EXPECT_EQ(builder.TooLarge(), tooLarge) << ending;
    EXPECT_EQ(builder.Print().length, line.size() + Translated(std::wstring(ending.begin(), ending.end())).size())
        << ending;
    if (tooLarge) {
      EXPECT_EQ(text, L"y");
    } else {
      ASSERT_EQ(text.size(), kMaxCommandLength);
      EXPECT_EQ(text.substr(0, 8), L"vx.p xxx");
      EXPECT_TRUE(IsCommandLine(text));
    }
  }
}

// A list handed over in pieces of this many bytes (0: whole).
UriListKind ReadUriList(std::string_view list, std::vector<std::wstring>& paths, size_t pieceBytes = 0) {
  UriListReader reader;
  if (pieceBytes == 0) {
    reader.Add(list);
  } else {
    for (size_t at = 0; at < list.size(); at += pieceBytes) reader.Add(list.substr(at, pieceBytes));
  }
  return reader.Finish(paths);
}

TEST(HostUriList, LocalFileUrlsBecomeDecodedPathsHoweverTheListIsCut) {
  const std::string list = "# copied\r\nfile:///home/u/a%20b.txt\r\nfile://localhost/tmp/%C3%A9\r\nfile:/x\n\n";
  for (size_t piece = 0; piece <= list.size(); ++piece) {
    std::vector<std::wstring> paths;
    ASSERT_EQ(ReadUriList(list, paths, piece), UriListKind::kLocalFiles) << piece;
    EXPECT_EQ(paths, (std::vector<std::wstring>{L"/home/u/a b.txt", L"/tmp/\u00e9", L"/x"})) << piece;
  }
}

// As programs write lists: a line ends at a CR LF, a CR or a LF; "%00" makes a line name no file, and
// the rest is read; what is not UTF-8 in a path reads as in a copied text.
TEST(HostUriList, NamesEndAtEveryLineEndSkipNulAndReadBadUtf8AsCopiedText) {
  const std::string list =
      "file:///a\rfile:///b%00c\nfile:///d\r\nfile:///e%FFf\rfile:///g%C3.%E2%82\n\r\rfile:///%E2%82%AC%00\r"
      "file:///%E2%82%AC";
  for (size_t piece = 0; piece <= list.size(); ++piece) {
    std::vector<std::wstring> paths;
    ASSERT_EQ(ReadUriList(list, paths, piece), UriListKind::kLocalFiles) << piece;
    EXPECT_EQ(paths, (std::vector<std::wstring>{L"/a", L"/d", L"/e\xFFFD" L"f", L"/g\xFFFD.\xFFFD", L"/\x20AC"}))
        << piece;
  }
  // Nothing but names that are no file names: no file list.
  std::vector<std::wstring> paths;
  EXPECT_EQ(ReadUriList("file:///%00\r\n", paths), UriListKind::kNotLocalFiles);
}

TEST(HostUriList, ListsThatAreNotAllLocalFilesAreNotFileLists) {
  std::vector<std::wstring> paths;
  for (const char* list : {"", "# only a comment\r\n", "https://example.com/a", "file:///a\r\nhttp://b/c",
                           "file://otherhost/a", "file:relative"}) {
    EXPECT_EQ(ReadUriList(list, paths), UriListKind::kNotLocalFiles) << list;
    EXPECT_TRUE(paths.empty()) << list;
  }
}

// What a file list becomes, each path and a line end, is held to a command's limits: 100,000 names
// and 20,000,000 characters.
TEST(HostUriList, ListsPastACommandsLimitsAreTooLargeWhateverComesAfter) {
  VX_LARGEST_INPUTS();
  auto names = [](size_t n, size_t pathLength) {
    const std::string name = "file://" + std::string(pathLength, '/') + "\n";
    std::string list;
    list.reserve(n * name.size());
    for (size_t i = 0; i < n; ++i) list += name;
    return list;
  };
  struct Case {
    std::string list;
    UriListKind kind;
    size_t paths;
  };
  const size_t kLongPath = kMaxCommandLength / 400 - 2;
  const Case cases[] = {
      {names(kMaxCommandLineFeeds, 1), UriListKind::kLocalFiles, kMaxCommandLineFeeds},
      {names(kMaxCommandLineFeeds + 1, 1), UriListKind::kTooLarge, 0},
      {names(kMaxCommandLineFeeds + 1, 1) + "# a comment\n", UriListKind::kTooLarge, 0},
      // Too large, and then no file list after all: it is read as text.
      {names(kMaxCommandLineFeeds + 1, 1) + "https://example.com/\n" + names(1, 1), UriListKind::kNotLocalFiles, 0},
      {names(400, kLongPath), UriListKind::kLocalFiles, 400},  // exactly 20,000,000 characters
      {names(399, kLongPath) + names(1, kLongPath + 1), UriListKind::kTooLarge, 0},
  };
  for (const Case& c : cases) {
    for (size_t piece : {size_t(0), size_t(4093)}) {
      std::vector<std::wstring> paths;
      EXPECT_EQ(ReadUriList(c.list, paths, piece), c.kind) << c.list.size() << " in pieces of " << piece;
      EXPECT_EQ(paths.size(), c.paths) << c.list.size() << " in pieces of " << piece;
    }
  }
}

// A line longer than any URL of a real path is held only in part: enough to tell a comment, a
// local file (whose path is then longer than any there is) and another URL apart.
TEST(HostUriList, LinesLongerThanAnyPathAreToldApartByTheirStart) {
  const std::string tail(2 * UriListReader::kMaxLineBytes, 'x');
  struct Case {
    std::string list;
    UriListKind kind;
  };
  const Case cases[] = {
      {"file:///a\n#" + tail + "\nfile:///b", UriListKind::kLocalFiles},
      {"file:///a\nfile:///" + tail + "\nfile:///b", UriListKind::kTooLarge},
      {"file:///a\nhttps://example.com/" + tail + "\nfile:///b", UriListKind::kNotLocalFiles},
      {"file:///a\nfile:///" + tail, UriListKind::kTooLarge},
  };
  for (const Case& c : cases) {
    for (size_t piece : {size_t(0), size_t(1000)}) {
      std::vector<std::wstring> paths;
      EXPECT_EQ(ReadUriList(c.list, paths, piece), c.kind) << c.list.substr(0, 24) << " in pieces of " << piece;
      if (c.kind == UriListKind::kLocalFiles) {
        EXPECT_EQ(paths, (std::vector<std::wstring>{L"/a", L"/b"}));
      }
    }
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
