// The line command frame where golden cases cannot reach: the line walk on its own, the output
// limit, usage bodies per typed name, and identifiers that differ on every run.
#include <gtest/gtest.h>

#include <boost/regex.hpp>
#include <set>

#include "commands/lines/line_frame.h"
#include "engine/command.h"
#include "engine/constants.h"
#include "engine/output_budget.h"
#include "engine/usage.h"
#include "golden_session.h"

namespace {

using vx::test::GoldenSession;

// Checks the walk while collecting: numbers must run from 1 without a gap, and CountLines must
// agree with the lines seen. The checks are EXPECT because ASSERT needs a function that returns
// void.
std::vector<std::wstring> Lines(std::wstring_view text) {
  std::vector<std::wstring> lines;
  long long expected = 0;
  vx::lines::ForEachLine(text, [&](std::wstring_view line, long long number) {
    EXPECT_EQ(number, ++expected);
    lines.emplace_back(line);
  });
  EXPECT_EQ(vx::lines::CountLines(text), lines.size());
  return lines;
}

TEST(LineWalk, SplitsAtLineFeedsAndDropsOneCarriageReturn) {
  struct Case {
    std::wstring text;
    std::vector<std::wstring> lines;
  };
  // A final line feed ends a line and starts no new one, so "a\n" is one line and empty text is
  // none. One carriage return is dropped at a line's end, even without a line feed after it; in
  // "a\rb" it stays.
  const std::vector<Case> cases = {
      {L"", {}},
      {L"\n", {L""}},
      {L"\r\n", {L""}},
      {L"\r", {L""}},
      {L"a", {L"a"}},
      {L"a\n", {L"a"}},
      {L"a\r\nb", {L"a", L"b"}},
      {L"a\n\nb", {L"a", L"", L"b"}},
      {L"x\r\r\ny", {L"x\r", L"y"}},
      {L"a\rb\n\n", {L"a\rb", L""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << vx::test::Escape(c.text);
}

class MemoryLimit : public ::testing::Test {
 protected:
  // TearDown also runs after a failed ASSERT, so a lowered limit does not carry over into the next
  // test.
  void TearDown() override { vx::SetMemoryLimitForTests(0); }
};

std::wstring ManyLines(int count) {
  std::wstring text;
  for (int i = 0; i < count; ++i) text += L"line\r\n";
  return text;
}

TEST_F(MemoryLimit, TemplateOutputBeyondMemoryFailsAsABadAllocation) {
  GoldenSession session;
  vx::SetMemoryLimitForTests(10'000);
  const std::wstring text = ManyLines(100);
  // 100 lines of 200 characters and a line end come to 20,200, twice the limit.
  EXPECT_EQ(session.Run(text + L"vx.rl '" + std::wstring(200, L'x') + L"'"), L"error: bad allocation");
  EXPECT_EQ(session.Run(text + L"vx.ial '" + std::wstring(200, L'x') + L"' /line/"), L"error: bad allocation");
  // A copy of the line per "$0" counts too.
  // Two copies of each line fit exactly; three do not.
  EXPECT_EQ(session.Run(ManyLines(1000) + L"vx.rl '$0$0'").size(), 10'000u);
  // Each "$0" is "line", four characters: two copies and CR LF make 10 for each of 1000 lines,
  // three make 14.
  EXPECT_EQ(session.Run(ManyLines(1000) + L"vx.rl '$0$0$0'"), L"error: bad allocation");
  // The same commands within the limit run.
  EXPECT_EQ(session.Run(L"a\r\nvx.rl '" + std::wstring(200, L'x') + L"'"), std::wstring(200, L'x') + L"\r\n");
}

TEST_F(MemoryLimit, OnlyTheSelectedLinesCount) {
  GoldenSession session;
  vx::SetMemoryLimitForTests(10'000);
  const std::wstring longContent(1000, L'x');
  std::wstring result = session.Run(ManyLines(1000) + L"vx.rl '" + longContent + L"' 5-5");
  EXPECT_EQ(result.size(), 999 * 6 + longContent.size() + 2);
  EXPECT_EQ(result.substr(4 * 6, 1002), longContent + L"\r\n");
}

TEST_F(MemoryLimit, CountersCountTheirOwnDigits) {
  GoldenSession session;
  // 1 to 1000: 9 of one digit, 90 of two, 900 of three, one of four; and 1000 line ends.
  vx::SetMemoryLimitForTests(4'893);
  std::wstring result = session.Run(ManyLines(1000) + L"vx.rl '#1'");
  // 9 + 180 + 2,700 + 4 digits and 2,000 characters of line ends make 4,893. Sizing each counter
  // by the widest one would give 6,000, so this passes just when every counter is measured by
  // itself.
  EXPECT_EQ(result.size(), 4'893u);
  EXPECT_EQ(result.substr(result.size() - 11), L"999\r\n1000\r\n");
  vx::SetMemoryLimitForTests(4'892);
  EXPECT_EQ(session.Run(ManyLines(1000) + L"vx.rl '#1'"), L"error: bad allocation");
}

TEST_F(MemoryLimit, ArrayElementsCountAtTheirOwnLength) {
  GoldenSession session;
  std::wstring longItems;
  for (int i = 0; i < 10; ++i) longItems += std::wstring(2000, L'a' + i) + L"\r\n";
  // The array has to be saved before the limit drops, and in the same session that reads it back.
  session.Run(longItems + L"vx.gl big");
  vx::SetMemoryLimitForTests(10'000);
  // Ten lines take one item of 2000 characters each, 20,020 with line ends. Measured by the
  // keyword as written they would seem to fit.
  EXPECT_EQ(session.Run(ManyLines(10) + L"vx.rl $<big>"), L"error: bad allocation");
  // An array that is not there renders as written: short.
  EXPECT_EQ(session.Run(L"q\r\nvx.rl $<none>"), L"$<none>\r\n");
}

TEST_F(MemoryLimit, PlainCommandsCheckTheirOutputToo) {
  GoldenSession session;
  vx::SetMemoryLimitForTests(100);
  EXPECT_EQ(session.Run(ManyLines(50) + L"vx.trim"), L"error: bad allocation");
  EXPECT_EQ(session.Run(L"a\r\nvx.trim"), L"a\r\n");
}

// The usage body a result shows in its footer, between the two divider lines.
std::wstring ShownBody(const std::wstring& result) {
  const std::wstring top = MakeDividerLine(L"description") + L"\r\n";
  const size_t start = result.find(top);
  // Searching from the back takes the last such divider, so the body may hold a similar line
  // itself.
  const size_t end = result.rfind(L"\r\n" + MakeDividerLine(vx::kWebSite));
  if (start == std::wstring::npos || end == std::wstring::npos) return L"<no footer>";
  return result.substr(start + top.size(), end - start - top.size());
}

TEST(UsageBody, IsShownUnderTheNameAsTyped) {
  GoldenSession session;
  const std::wstring body =
      L"get odd lines\r\nby default, it will get all odd lines and store them in an array named a.\r\n"
      L"--Example1--:\r\nthis is line1;\r\nthis is line2;\r\nthis is line3;\r\nthis is line4;\r\nvx.gol a";
  const std::wstring shortName = session.Run(L"a\r\nvx.gol -h");
  // rfind from position 0 tests for a prefix. The usage line carries the name as typed, while the
  // body, with "vx.gol" in its example, is the same for both names.
  EXPECT_EQ(shortName.rfind(L"usage: vx.gol ", 0), 0u);
  EXPECT_EQ(ShownBody(shortName), body);
  const std::wstring longName = session.Run(L"a\r\nvx.getOddLine -h");
  EXPECT_EQ(longName.rfind(L"usage: vx.getOddLine ", 0), 0u);
  EXPECT_EQ(ShownBody(longName), body);
}

TEST(UsageBody, IsShownWhenTheRunFails) {
  GoldenSession session;
  // No -h is given here: the failed run brings up the body by itself. The comparison is exact,
  // down to the space at the end.
  EXPECT_EQ(ShownBody(session.Run(L"a\r\nvx.dnl -z")),
            L"delete new line\r\n--Example1--:\r\n000001,\r\n000002,\r\n000003,\r\n vx.dnl ");
}

TEST(InsertUuid, EveryInsertedLineGetsItsOwnIdentifier) {
  GoldenSession session;
  std::wstring result = session.Run(L"1\r\n2\r\n3\r\n4\r\n5\r\nvx.iaol '// #<uuid>'");
  static const boost::wregex line(L"// [0-9a-f]{8}-[0-9a-f]{4}4[0-9a-f]{3}-[89ab][0-9a-f]{7}-[0-9a-f]{8}");
  std::set<std::wstring> seen;
  std::vector<std::wstring> lines;
  vx::lines::ForEachLine(result, [&](std::wstring_view l, long long) { lines.emplace_back(l); });
  ASSERT_EQ(lines.size(), 8u);
  for (size_t i : {1u, 4u, 7u}) {
    EXPECT_TRUE(boost::regex_match(lines[i], line)) << vx::test::Escape(lines[i]);
    seen.insert(lines[i]);
  }
  // Three different texts show that the template is rendered anew for each insertion.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(lines[0], L"1");
  EXPECT_EQ(lines[2], L"2");
  EXPECT_EQ(lines[6], L"5");
}

}  // namespace
