/*
 * Parses template texts into tokens and renders them for an item index and a match context,
 * checking both the token list and the output. Arrays are looked up through the processor during
 * parsing, so a test caches them first; rendering needs just the index and the context. A group or
 * array keyword without a value there comes out as it was written.
 */
#include <gtest/gtest.h>

#include <set>

#include "standalone_processor.h"
#include "arrays/command_processor.h"
#include "engine/keyword_template.h"
#include "engine/regex.h"

namespace {

CKeyWordTemplate Parsed(const std::wstring& content, CCommandProcessor& processor) {
  CKeyWordTemplate t;
  t.Parse(content, processor);
  return t;
}

std::vector<std::pair<KeyWordKind, std::wstring>> KindsAndRawTexts(const CKeyWordTemplate& t) {
  std::vector<std::pair<KeyWordKind, std::wstring>> got;
  for (const auto& token : t.tokens) got.emplace_back(token.kind, token.rawText);
  return got;
}

TEST(KeyWordTemplate, EmptyContentIsOneEmptyTextToken) {
  vx::test::StandaloneProcessor processor;
  auto t = Parsed(L"", processor);
  ASSERT_EQ(t.tokens.size(), 1u);
  EXPECT_EQ(t.tokens[0].kind, Text);
  EXPECT_EQ(t.Render(0, MatchContext()), L"");
}

TEST(KeyWordTemplate, TokensKeepTheirRawText) {
  vx::test::StandaloneProcessor processor;
  // Of the three "#" the first two pair up as an escape, which leaves the third to open the
  // counter "#<007>". Content that ends in a keyword still gets a closing Text token, here an
  // empty one.
  auto t = Parsed(L"a###<007>$x.-2#<q>", processor);
  std::vector<std::pair<KeyWordKind, std::wstring>> want = {
      {Text, L"a"}, {Escape, L"##"}, {Counter, L"#<007>"}, {ArrayCell, L"$x.-2"}, {LowerLetter, L"#<q>"}, {Text, L""}};
  EXPECT_EQ(KindsAndRawTexts(t), want);
  EXPECT_EQ(t.tokens[2].counterStart, 7);
  EXPECT_EQ(t.tokens[2].counterWidth, 3u);
  EXPECT_EQ(t.tokens[3].column, -2);
  EXPECT_EQ(t.tokens[4].lowerStart, 16u);
}

TEST(KeyWordTemplate, CounterWidths) {
  vx::test::StandaloneProcessor processor;
  auto t = Parsed(L"#<001>", processor);
  EXPECT_EQ(t.Render(0, MatchContext()), L"001");
  // The index is added to the start value 1, and the width is a minimum: index 9 gives "010",
  // while index 999 gives "1000" with no digit cut off.
  EXPECT_EQ(t.Render(9, MatchContext()), L"010");
  EXPECT_EQ(t.Render(999, MatchContext()), L"1000");
}

TEST(KeyWordTemplate, UuidHasFourGroupsOfEightAndIsFreshEachTime) {
  vx::test::StandaloneProcessor processor;
  // 32 hex digits in four groups and three dashes make 35 characters; the fixed 4 and the [89ab]
  // are the version and variant digits of a random UUID.
  static const vx::Regex form = vx::CompileRegex(L"[0-9a-f]{8}-[0-9a-f]{4}4[0-9a-f]{3}-[89ab][0-9a-f]{7}-[0-9a-f]{8}");
  for (const wchar_t* keyword : {L"#<uuid>", L"#<guid>"}) {
    auto t = Parsed(keyword, processor);
    std::set<std::wstring> seen;
    for (int i = 0; i < 50; ++i) {
      std::wstring id = t.Render(i, MatchContext());
      ASSERT_EQ(id.size(), 35u);
      EXPECT_TRUE(boost::regex_match(id, form)) << testing::PrintToString(id);
      seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 50u);
  }
  auto twice = Parsed(L"#<uuid>#<uuid>", processor).Render(0, MatchContext());
  EXPECT_NE(twice.substr(0, 35), twice.substr(35));
}

TEST(KeyWordTemplate, GroupsFromEachContext) {
  vx::test::StandaloneProcessor processor;
  auto t = Parsed(L"[$0|$<1>|$2|$3]", processor);
  // The match results hold iterators into this string, so it has to stay alive and unchanged while
  // they are rendered.
  std::wstring subject = L"ab-12";
  RegexMatchResults match;
  ASSERT_TRUE(boost::regex_search(subject, match, vx::CompileRegex(L"([a-z]+)-(x)?(\\d+)")));
  // Group 2, "(x)?", takes no part in the match, so "$2" stays as written instead of becoming
  // empty.
  EXPECT_EQ(t.Render(0, MatchContext(match)), L"[ab-12|ab|$2|12]");
  EXPECT_EQ(t.Render(0, MatchContext(std::make_shared<const RegexMatchResults>(match))), L"[ab-12|ab|$2|12]");
  EXPECT_EQ(Parsed(L"$4", processor).Render(0, MatchContext(match)), L"$4") << "beyond the pattern's groups";
  EXPECT_EQ(t.Render(0, MatchContext(std::wstring(L"hit"))), L"[hit|$<1>|$2|$3]");
  EXPECT_EQ(t.Render(0, MatchContext()), L"[$0|$<1>|$2|$3]");
}

TEST(KeyWordTemplate, ArraysResolveOnceAndGiveTheLongestLength) {
  vx::test::StandaloneProcessor processor;
  auto one = std::make_shared<CVornArray>();
  one->dimension = kOneDim;
  one->items = {L"x", L"y", L"z"};
  auto two = std::make_shared<CVornArray>();
  two->dimension = kTwoDim;
  two->rows = {{L"a", L"b"}, {}, {L"c"}, {L"d", L"e", L"f"}};
  // No dimension is set here: the array counts among the three resolved ones, yet its keyword is
  // rendered as written.
  auto odd = std::make_shared<CVornArray>();
  odd->items = {L"q"};
  processor.CacheArray(L"one", one);
  processor.CacheArray(L"two", two);
  processor.CacheArray(L"odd", odd);
  auto t = Parsed(L"$one $<two.2> $two.-2 $odd", processor);
  EXPECT_EQ(t.maxArrayLength, 4u);
  EXPECT_EQ(t.arrays.size(), 3u);
  // Index 0 picks a row of "two": column 2 of {a, b} is "b", column -2 counts from the end and is
  // "a". Rows 1 and 2 are too short for either. Index 3 is past the end of "one" but is the last
  // of the four rows of "two".
  const wchar_t* want[] = {L"x b a $odd", L"y $<two.2> $two.-2 $odd", L"z $<two.2> $two.-2 $odd",
                           L"$one e e $odd"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t.Render(i, MatchContext()), want[i]) << i;
}

// Keywords on both sides of the last ">" read as one search over the whole content would.
TEST(KeyWordTemplate, KeywordsAroundTheLastClosingBracket) {
  vx::test::StandaloneProcessor processor;
  auto t = Parsed(L"a#<nl>#<b#<c>#<d#0$$#1#<z$<q", processor);
  // The last ">" closes "#<c>", and plain text is cut there, hence two Text tokens side by side.
  std::vector<std::pair<KeyWordKind, std::wstring>> want = {
      {Text, L"a"},   {Escape, L"#<nl>"}, {Text, L"#<b#<c>"}, {Text, L"#<d"},
      {Counter, L"#0"}, {Escape, L"$$"},  {Counter, L"#1"},   {Text, L"#<z$<q"}};
  EXPECT_EQ(KindsAndRawTexts(t), want);
  EXPECT_EQ(t.Render(1, MatchContext()), L"a\r\n#<b#<c>#<d1$2#<z$<q");
}

// A long run of "#<" and "$<" that no ">" closes is plain text, read in one pass (it used to take
// a search to the end of the content from every one of them).
TEST(KeyWordTemplate, UnclosedBracketsAreText) {
  vx::test::StandaloneProcessor processor;
  std::wstring content;
  for (int i = 0; i < 50000; ++i) content += L"#<$<";
  auto t = Parsed(content, processor);
  ASSERT_EQ(t.tokens.size(), 1u);
  EXPECT_EQ(t.tokens[0].rawText, content);
}

}  // namespace
