// String commands: the whole-word rule, hits the copy cannot cut, usage bodies kept per name, and
// results that would outgrow memory.
#include <gtest/gtest.h>

#include "commands/lines/line_frame.h"
#include "commands/strings/hit_walk.h"
#include "engine/command.h"
#include "engine/constants.h"
#include "engine/text.h"
#include "engine/usage.h"
#include "golden_session.h"
#include "unit/scoped_memory_limit.h"

namespace {

using vx::test::GoldenSession;


TEST(StringsWholeWord, WordCharactersOfEveryScriptGlue) {
  struct Case {
    std::wstring text;
    size_t position, length;
    bool whole;
  };
  const Case cases[] = {
      {L"ab", 0, 2, true},          // both ends of the text
      {L"xab", 1, 2, false},        // glued before
      {L"ab_", 0, 2, false},        // the underscore is a word character
      {L"(ab)", 1, 2, true},        // punctuation on both sides
      {L"\u00e9ab", 1, 2, false},   // a Latin letter beyond ASCII
      {L"ab\u4e2d", 0, 2, false},   // a CJK character
      {L"x-b", 1, 2, true},         // the hit begins with a non-word character
      {L"a-x", 0, 2, true},         // and ends with one
      {L"1ab2", 1, 2, false},       // digits are word characters
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vx::strings::IsWholeWordHit(c.text, c.position, c.length), c.whole) << vx::test::Escape(c.text);
  }
}

TEST(StringsWalk, EmptyMatchesAreHitsOncePerPlace) {
  GoldenSession session;
  EXPECT_EQ(session.Run(L"ab\r\nvx.rs /x*/ ="), L"=a=b=");
  EXPECT_EQ(session.Run(L"ab\r\nvx.aas /x*/ #1"), L"1a2b3");
}

TEST(StringsWalk, CharactersBeyondSixteenBitsStayWhole) {
  GoldenSession session;
  EXPECT_EQ(session.Run(L"a\U0001F600b\r\nvx.gs @ch"), L"a\r\n\U0001F600\r\nb\r\n");
  EXPECT_EQ(session.Run(L"x\U0001F600y\U0001F600\r\nvx.rs :\U0001F600 ="), L"x=y=");
}

// A group found by a look-ahead may reach back over text already written for the previous hit;
// copying around it would repeat that text, so the command fails as for a group it cannot cut.
TEST(StringsWalk, GroupReachingBackOverTheCopyFails) {
  GoldenSession session;
  EXPECT_EQ(session.Run(L"aaa\r\nvx.rs /(?=(aa))a/ -g 1 X"), L"error: invalid string position");
  // The get family only reads the groups.
  EXPECT_EQ(session.Run(L"aaa\r\nvx.gs /(?=(aa))a/ -g 1"), L"aa\r\naa\r\n");
}

TEST(StringsUsage, EachNameShowsTheBodyOfItsCommand) {
  GoldenSession session;
  const std::wstring top = MakeDividerLine(L"description") + L"\r\n";
  const std::wstring usage = session.Run(L"a\r\nvx.gs -h");
  const size_t body = usage.find(top) + top.size();
  EXPECT_EQ(usage.substr(body, 14), L"get strings\r\nb");
  EXPECT_EQ(usage.substr(usage.rfind(L"\r\n" + MakeDividerLine(vx::kWebSite)) - 6, 6), L"\r\nvx.p");
  const std::wstring longName = session.Run(L"a\r\nvx.getString -h");
  EXPECT_EQ(longName.substr(longName.find(top)), usage.substr(usage.find(top)));
  const std::wstring split = session.Run(L"a\r\nvx.sps -h");
  EXPECT_EQ(split.substr(split.find(top) + top.size(), 20), L"split into strings\r\n");
}

TEST(StringsLimits, ResultsThatOutgrowTheLimitFailBeforeAllocating) {
  GoldenSession session;
  vx::test::ScopedMemoryLimit memory(1000);
  const std::wstring small(100, L'a'), large(2000, L'a');
  EXPECT_EQ(session.Run(small + L"\r\nvx.rs :a bb").size(), 200u);
  // The text itself is more than the result may hold.
  EXPECT_EQ(session.Run(large + L"\r\nvx.ms :b"), L"error: bad allocation");
  // The replacements make it grow past the limit.
  EXPECT_EQ(session.Run(small + L"\r\nvx.rs :a " + std::wstring(20, L'b')), L"error: bad allocation");
  EXPECT_EQ(session.Run(small + L"\r\nvx.aas :a '" + std::wstring(20, L'b') + L"'"), L"error: bad allocation");
  // The get and split results count with the array they save.
  EXPECT_EQ(session.Run(std::wstring(300, L'a') + L"\r\nvx.gs @ch"), L"error: bad allocation");
  std::wstring commas;
  for (int i = 0; i < 300; ++i) commas += L"a,";
  EXPECT_EQ(session.Run(commas + L"\r\nvx.sps"), L"error: bad allocation");
}

}  // namespace
