#include <gtest/gtest.h>

#include <algorithm>

#include "engine/dispatch.h"
#include "engine/regex.h"
#include "golden_session.h"
#include "standalone_processor.h"

namespace {

size_t CountLineEnds(const std::wstring& text) {
  size_t n = 0;
  for (size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at + 2)) ++n;
  return n;
}

TEST(Print, HundredThousandIsTheLimitNotOneLess) {
  vx::test::GoldenSession session;
  std::wstring result = session.Run(L"vx.p 100000 '#1'");
  EXPECT_EQ(CountLineEnds(result), 99999u);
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
    EXPECT_EQ((*it)[1].str(), std::wstring(L"000") + wchar_t(L'1' + n));
    EXPECT_EQ((*it)[2].str(), std::wstring(1, wchar_t(L'b' + n)));
    uuids.push_back((*it)[3].str());
  }
  EXPECT_EQ(n, 6u);
  EXPECT_EQ(CountLineEnds(result), 5u);
  std::sort(uuids.begin(), uuids.end());
  EXPECT_EQ(std::unique(uuids.begin(), uuids.end()), uuids.end());
}

// The host shows a notice in place of any result past 90,000,000 characters, so print stops
// there instead of growing a long text 100,000 times until memory runs out.
TEST(Print, StopsOnceTheResultPassesTheClipboardLimit) {
  vx::test::StandaloneProcessor processor;
  const std::wstring body(1000, L'x');
  std::wstring text = body + L"\r\nvx.pnn 100000", result;
  ASSERT_TRUE(IsCommandLine(text));
  DispatchCommand(processor, text, result);
  EXPECT_GT(result.size(), 90000000u);
  EXPECT_LE(result.size(), 90000000u + body.size());
  // The host shows its notice in place of such a result.
  EXPECT_EQ(vx::test::GoldenSession().Run(body + L"\r\nvx.pnn 100000"),
            L"the result is too large(length>90,000,000)to be display, sorry about that.");
}

}  // namespace
