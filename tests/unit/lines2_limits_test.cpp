// Results past the clipboard's limit end as too large, and results that would outgrow memory as a
// failed allocation, before they are built; large inputs keep their order and their arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "commands/lines/line_frame.h"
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

}  // namespace
