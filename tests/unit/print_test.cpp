/*
 * Runs print commands through a golden session or a standalone processor and checks the text they
 * give: line counts, numbering, distinct uuids and the notice for an oversized result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/dispatch.h"
#include "engine/limits.h"
#include "engine/regex.h"
#include "golden_session.h"
#include "standalone_processor.h"

namespace {

// Counts only whole CR LF pairs, so n lines joined without a final line end give n - 1.
size_t CountLineEnds(const std::wstring& text) {
  size_t n = 0;
  for (size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at + 2)) ++n;
  return n;
}

TEST(Print, HundredThousandIsTheLimitNotOneLess) {
  vx::test::GoldenSession session;
  std::wstring result = session.Run(L"vx.p 100000 '#1'");
  EXPECT_EQ(CountLineEnds(result), 99999u);
  // The last eight characters are CR LF and six digits, so no line end follows the last number.
  EXPECT_EQ(result.substr(result.size() - 8), L"\r\n100000");
  EXPECT_EQ(session.Run(L"vx.pnn 100000 x").size(), 100000u);
}

TEST(Print, ExampleWithUuidGivesSixLinesWithDistinctUuids) {
  vx::test::GoldenSession session;
  std::wstring result = session.Run(L"field#<0001>, #<b>, #<uuid>\r\nvx.p 6");
  static const vx::Regex line = vx::CompileRegex(L"field(\\d{4}), ([a-z]), ([0-9a-f]{8}(-[0-9a-f]{8}){3})");
  std::vector<std::wstring> uuids;
  size_t n = 0;
  for (boost::wsregex_iterator it(result.begin(), result.end(), line), end; it != end; ++it, ++n) {
    // With n from 0 to 5 this expects 0001 to 0006; the single added digit would fail from a tenth
    // line on.
    EXPECT_EQ((*it)[1].str(), std::wstring(L"000") + wchar_t(L'1' + n));
    EXPECT_EQ((*it)[2].str(), std::wstring(1, wchar_t(L'b' + n)));
    uuids.push_back((*it)[3].str());
  }
  EXPECT_EQ(n, 6u);
  EXPECT_EQ(CountLineEnds(result), 5u);
  // std::unique drops only adjacent duplicates, hence the sort first.
  std::sort(uuids.begin(), uuids.end());
  EXPECT_EQ(std::unique(uuids.begin(), uuids.end()), uuids.end());
}

// A long text 100,000 times is far more than the clipboard takes: print ends with the host's notice
// at once instead of rendering it.
TEST(Print, PastTheClipboardLimitEndsWithTheNotice) {
  vx::test::StandaloneProcessor processor;
  std::wstring text = std::wstring(1000, L'x') + L"\r\nvx.pnn 100000", result;
  ASSERT_TRUE(IsCommandLine(text));
  DispatchCommand(processor, text, result);
  EXPECT_EQ(result, vx::kResultTooLargeNotice);
}

}  // namespace
