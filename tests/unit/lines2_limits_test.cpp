// Results past the clipboard's limit end as too large, and results that would outgrow memory as a
// failed allocation, before they are built; large inputs keep their order and their arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "commands/lines/line_frame.h"
#include "commands/lines/sort_keys.h"
#include "engine/dispatch.h"
#include "standalone_processor.h"
#include "golden_session.h"
#include "unit/scoped_memory_limit.h"
#include "engine/text.h"

namespace {

using vx::test::GoldenSession;

std::wstring Lines(size_t count, const std::wstring& line) {
  std::wstring text;
  for (size_t i = 0; i < count; ++i) text += line + lineEnd;
  return text;
}

TEST(Lines2Limits, DupeOfALongTextEndsAsTooLargeBeforeAllocating) {
  // 2,000,000 characters a hundred thousand times: 800 GB of result.
  GoldenSession session;
  EXPECT_EQ(session.Run(Lines(100, std::wstring(20000, L'x')) + L"vx.dupe 100000"), vx::kResultTooLargeNotice);
}

TEST(Lines2Limits, DupeMaximumCountIsBuilt) {
  GoldenSession session;
  std::wstring result = session.Run(L"ab\r\nvx.dupe 100000");
  ASSERT_EQ(result.size(), 400000u);
  EXPECT_EQ(result, Lines(100000, L"ab"));
}

TEST(Lines2Limits, DupeCountsOnlySelectedLinesAgainstTheLimit) {
  GoldenSession session;
  vx::test::ScopedMemoryLimit memory(1000);
  std::wstring text = Lines(50, L"keep") + L"x\r\n";
  EXPECT_EQ(session.Run(text + L"vx.dupe 100 /x/"), Lines(50, L"keep") + Lines(100, L"x"));
  EXPECT_EQ(session.Run(text + L"vx.dupe 1000 /x/"), L"error: bad allocation");
}

TEST(Lines2Limits, AlignWithAHugeIndentEndsAsTooLargeBeforeAllocating) {
  GoldenSession session;
  std::wstring text = std::wstring(1000000, L' ') + L"x\r\n" + Lines(99999, L"y");
  EXPECT_EQ(session.Run(text + L"vx.align"), vx::kResultTooLargeNotice);
}

TEST(Lines2Limits, QuoteTemplatesThatCopyTheLineCountTowardsTheLimit) {
  GoldenSession session;
  vx::test::ScopedMemoryLimit memory(1000);
  EXPECT_EQ(session.Run(L"abc\r\nvx.quo $0$0"), L"\"abc\"\"abc\"\"abc\"\r\n");
  EXPECT_EQ(session.Run(Lines(100, L"abcdef") + L"vx.quo $0$0"), L"error: bad allocation");
}

TEST(Lines2Limits, QuoteSavesEveryOutputLineUnderAnyName) {
  GoldenSession session;
  EXPECT_EQ(session.Run(L"a\r\nb \r\nc\r\nvx.quo -t -l 22 -n '1 x'"), L"a\r\n\"b\"\r\nc\r\n");
  ArrayMap arrays;
  uint64_t length = 0;
  ASSERT_TRUE(session.Processor().FindArray(L"1 x", arrays, length));
  EXPECT_EQ(arrays[L"1 x"]->dimension, kOneDim);
  EXPECT_EQ(arrays[L"1 x"]->items, (std::vector<std::wstring>{L"a", L"\"b\"", L"c"}));
}

TEST(Lines2Limits, FailedQuoteSavesNothing) {
  GoldenSession session;
  std::wstring result = session.Run(L"a\r\nvx.quo -n keep -l /(/");
  EXPECT_NE(result.find(L"usage: vx.quo"), std::wstring::npos) << vx::test::Escape(result);
  ArrayMap arrays;
  uint64_t length = 0;
  EXPECT_FALSE(session.Processor().FindArray(L"keep", arrays, length));
}

// Numbers in random order with many equal keys: ascending, and -d exactly its reverse.
TEST(Lines2Limits, NumericSortsOrderLargeInputs) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> value(-500, 500);
  std::vector<std::wstring> lines;
  for (int i = 0; i < 20000; ++i) {
    int v = value(random);
    lines.push_back(i % 3 ? std::to_wstring(v) : std::to_wstring(v) + L".5e0 tail");
  }
  std::wstring text;
  for (const auto& line : lines) text += line + lineEnd;
  GoldenSession session;
  for (const wchar_t* type : {L"i", L"d"}) {
    std::wstring ascending = session.Run(text + L"vx.sort " + type);
    std::wstring descending = session.Run(text + L"vx.sort " + type + L" -d");
    std::vector<std::wstring> up, down;
    for (size_t start = 0;;) {
      size_t end = ascending.find(lineEnd, start);
      up.push_back(ascending.substr(start, end - start));
      if (end == std::wstring::npos) break;
      start = end + lineEnd.size();
    }
    ASSERT_EQ(up.size(), lines.size()) << type;
    // Integers read up to the point, decimals with their fraction.
    auto key = [&](const std::wstring& line) {
      return type == std::wstring(L"i") ? std::stod(line.substr(0, line.find(L'.'))) : std::stod(line);
    };
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end(), [&](auto& a, auto& b) { return key(a) < key(b); })) << type;
    std::vector<std::wstring> sortedInput = lines, sortedOutput = up;
    std::sort(sortedInput.begin(), sortedInput.end());
    std::sort(sortedOutput.begin(), sortedOutput.end());
    EXPECT_EQ(sortedInput, sortedOutput) << type;
    std::wstring reversed;
    for (auto it = up.rbegin(); it != up.rend(); ++it) reversed += (it == up.rbegin() ? L"" : lineEnd) + *it;
    EXPECT_EQ(descending, reversed) << type;
  }
}

// Sort and reverse write their lines back over the text they came in, by way of a narrow copy:
// every character comes back as it was, runs of ASCII, wide characters and values that are no
// characters alike; lines whose LF line ends become CR LF outgrow that room and are written to
// fresh room, as are lines with a value beyond Unicode.
TEST(Lines2Limits, SortAndReverseGiveBackEveryCharacter) {
  const std::wstring pieces[] = {std::wstring(20, L'a'), L"b", L" ", L"\u00e9", L"\u4e2d", L"\U0001F600",
                                 std::wstring(1, wchar_t(0xD800)), std::wstring(1, L'\0'), std::wstring(17, L'Z'),
                                 L"\uFFFF", L"\U0010FFFF"};
  std::mt19937 random(29);
  std::uniform_int_distribution<size_t> count(0, 6), pick(0, std::size(pieces) - 1);
  struct Variant {
    const wchar_t* lineEnd;
    bool beyondUnicode;
  };
  for (const Variant& variant : {Variant{L"\r\n", false}, Variant{L"\n", false}, Variant{L"\r\n", true}}) {
    std::vector<std::wstring> lines(400);
    for (std::wstring& line : lines) {
      for (size_t n = count(random); n > 0; --n) line += pieces[pick(random)];
    }
    if (variant.beyondUnicode) lines[lines.size() / 2] += wchar_t(0x110000);
    std::wstring text;
    for (const std::wstring& line : lines) text += line + variant.lineEnd;
    std::vector<std::wstring> sorted = lines;
    std::stable_sort(sorted.begin(), sorted.end(), vx::Utf16Less);
    auto join = [](auto first, auto last) {
      std::wstring joined;
      for (auto line = first; line != last; ++line) joined += (line == first ? L"" : lineEnd) + *line;
      return joined;
    };
    const std::map<std::wstring, std::wstring> expected = {{L"vx.sort", join(sorted.begin(), sorted.end())},
                                                           {L"vx.sort -d", join(sorted.rbegin(), sorted.rend())},
                                                           {L"vx.rvs", join(lines.rbegin(), lines.rend())}};
    vx::test::StandaloneProcessor processor;
    for (const auto& [command, result] : expected) {
      // Room for the text and no more, as a copy's text has after its unused room is given back.
      std::wstring copied = text + command, out;
      copied.shrink_to_fit();
      ASSERT_TRUE(IsCommandLine(copied));
      DispatchCommand(processor, copied, out);
      EXPECT_EQ(out, result) << vx::test::Escape(variant.lineEnd) << " " << vx::test::Escape(command);
    }
  }
}

}  // namespace
