// The column engine below the commands (specifications, whole words, nth hits) and the limits
// that keep a column command from outgrowing memory.
#include <gtest/gtest.h>

#include <stdexcept>

#include "commands/columns/column_engine.h"
#include "commands/lines/line_frame.h"
#include "engine/text.h"
#include "golden_session.h"
#include "unit/largest_inputs.h"
#include "unit/scoped_memory_limit.h"

namespace {

using vx::columns::ColumnFinder;
using vx::columns::kNone;
using vx::columns::Line;
using vx::test::GoldenSession;

TEST(ColumnSpec, SplitsNumberAndTypeKeepingPresets) {
  struct Case {
    std::wstring spec;
    int nth;
    std::wstring type;
  } cases[] = {
      {L"3@pw", 3, L"@pw"}, {L":=", 1, L":="},     {L"-1:)", -1, L":)"},  {L"007", 7, L""},
      {L"", 1, L""},        {L"-0", 0, L""},        {L"-", 1, L"-"},       {L"+3", 1, L"+3"},
      {L"-2/\\d+/", -2, L"/\\d+/"}, {L"12abc", 12, L"abc"}, {L"-x", 1, L"-x"},
  };
  for (const Case& c : cases) {
    int nth = 1;
    std::wstring type;
    vx::columns::SplitColumnSpec(c.spec, nth, type);
    EXPECT_EQ(nth, c.nth) << vx::ToUtf8(c.spec);
    EXPECT_EQ(type, c.type) << vx::ToUtf8(c.spec);
  }
}

TEST(ColumnSpec, NumberBeyond32BitsIsOutOfRange) {
  int nth = 1;
  std::wstring type;
  try {
    vx::columns::SplitColumnSpec(L"2147483648@pw", nth, type);
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "stoi argument out of range");
  }
  vx::columns::SplitColumnSpec(L"-2147483648", nth, type);
  EXPECT_EQ(nth, -2147483647 - 1);
}

TEST(ColumnSpec, LoneParameterClassification) {
  for (const wchar_t* spec : {L"1", L"-1:x", L"/a/", L"@pw", L":x", L"0"}) EXPECT_TRUE(vx::columns::LooksLikeColumnSpec(spec));
  for (const wchar_t* other : {L"pw", L"a", L"", L"^-1", L"#1"}) EXPECT_FALSE(vx::columns::LooksLikeColumnSpec(other));
}

TEST(ColumnWholeWord, EdgesThatAreWordCharactersMustNotTouchOthers) {
  using vx::columns::IsWholeWordColumnHit;
  EXPECT_TRUE(IsWholeWordColumnHit(L"id idx id", 0, 2));
  EXPECT_FALSE(IsWholeWordColumnHit(L"id idx id", 3, 2));
  EXPECT_TRUE(IsWholeWordColumnHit(L"id idx id", 7, 2));
  EXPECT_FALSE(IsWholeWordColumnHit(L"aaa", 1, 2));
  // An edge that is no word character is never tested.
  EXPECT_TRUE(IsWholeWordColumnHit(L"a=b", 1, 1));
  // Letters of other scripts are word characters.
  EXPECT_FALSE(IsWholeWordColumnHit(L"\u00e9id", 1, 2));
}

// Runs a finder over one line held in a text, as the line walk does.
struct LineInText {
  explicit LineInText(std::wstring text) : text(std::move(text)) {}
  Line Get() const { return Line{text.cbegin(), text.cend(), text}; }
  std::wstring text;
};

std::vector<size_t> Positions(const std::wstring& type, const std::wstring& lineText, int nth,
                              StringTypeSpec spec = StringTypeSpec()) {
  GoldenSession session;
  EXPECT_EQ(spec.Parse(type, session.Processor()), L"");
  ColumnFinder finder(spec);
  LineInText line(lineText);
  std::vector<size_t> found;
  finder.ForEach(line.Get(), nth, [&](const vx::columns::Column& column) { found.push_back(column.pos); });
  return found;
}

TEST(ColumnFinder, NthLiteralHitFromEitherEnd) {
  EXPECT_EQ(Positions(L":aa", L"aaaa", 0), (std::vector<size_t>{0, 2}));
  EXPECT_EQ(Positions(L":aa", L"aaaa", 2), (std::vector<size_t>{2}));
  EXPECT_EQ(Positions(L":aa", L"aaaa", 3), (std::vector<size_t>{}));
  EXPECT_EQ(Positions(L":aa", L"aaaa", -1), (std::vector<size_t>{2}));
  EXPECT_EQ(Positions(L":aa", L"aaaa", -2), (std::vector<size_t>{0}));
  EXPECT_EQ(Positions(L":aa", L"aaaa", -3), (std::vector<size_t>{}));
  EXPECT_EQ(Positions(L":aa", L"aaaa", -2147483647 - 1), (std::vector<size_t>{}));
}

TEST(ColumnFinder, CountingFromTheEndFindsWhatCountingFromTheStartFinds) {
  // A line of 5000 hits: counting back beyond the hits a line keeps walks it a second time.
  std::wstring text;
  for (int i = 0; i < 5000; ++i) text += L"ab,";
  LineInText line(text);
  GoldenSession session;
  for (const wchar_t* type : {L":ab", L"/ab/", L"/[ab]+/", L"/(a)(b)/"}) {
    // The group of the pattern with groups; the whole match of the others.
    StringTypeSpec spec(false, false, std::wstring_view(type).find(L'(') == std::wstring_view::npos ? 0 : 2, false);
    ASSERT_EQ(spec.Parse(type, session.Processor()), L"");
    ColumnFinder finder(spec);
    auto at = [&](int nth) {
      std::optional<vx::columns::Column> column = finder.Nth(line.Get(), nth);
      return column ? std::optional<size_t>(column->pos) : std::nullopt;
    };
    for (int back : {1, 2, 4095, 4096, 4097, 5000}) {
      EXPECT_EQ(at(-back), at(5001 - back)) << vx::ToUtf8(type) << " " << back;
      EXPECT_NE(at(-back).value_or(kNone), kNone);
    }
    EXPECT_EQ(at(-5001), std::nullopt) << vx::ToUtf8(type);
  }
}

TEST(ColumnFinder, WholeWordResumesOneCharacterLater) {
  EXPECT_EQ(Positions(L":id", L"id idx id", 0, StringTypeSpec(false, true, 0, false)), (std::vector<size_t>{0, 7}));
  EXPECT_EQ(Positions(L":aa", L"aaa", 0, StringTypeSpec(false, true, 0, false)), (std::vector<size_t>{}));
}

TEST(ColumnFinder, MissingGroupHasNoPosition) {
  EXPECT_EQ(Positions(L"/(\\d+)-(\\d+)/", L"1-2 3-4", 0, StringTypeSpec(false, false, 2, false)),
            (std::vector<size_t>{2, 6}));
  EXPECT_EQ(Positions(L"/(\\d+)-(\\d+)/", L"1-2 3-4", 0, StringTypeSpec(false, false, 3, false)),
            (std::vector<size_t>{kNone, kNone}));
}

TEST(ColumnFinder, RegexSeesOnlyItsLine) {
  // The line is a piece of a longer text: anchors and word boundaries stop at the line's ends.
  GoldenSession session;
  StringTypeSpec spec;
  ASSERT_EQ(spec.Parse(L"/^b|c$/", session.Processor()), L"");
  ColumnFinder finder(spec);
  std::wstring text = L"ab\r\nbc\r\n";
  std::wstring_view view(text.data() + 4, 2);
  Line line{text.cbegin() + 4, text.cbegin() + 6, view};
  std::vector<size_t> found;
  finder.ForEach(line, 0, [&](const vx::columns::Column& column) { found.push_back(column.pos); });
  EXPECT_EQ(found, (std::vector<size_t>{0, 1}));
}


std::wstring Lines(size_t count, const std::wstring& line) {
  std::wstring text;
  for (size_t i = 0; i < count; ++i) text += line + lineEnd;
  return text;
}

TEST(ColumnLimits, ReplacementsThatOutgrowMemoryFailBeforeAllocating) {
  GoldenSession session;
  vx::test::ScopedMemoryLimit memory(20000);
  EXPECT_EQ(session.Run(Lines(10, L"a,b") + L"vx.rc 0:, $0$0"), Lines(10, L"a,,b"));
  EXPECT_EQ(session.Run(Lines(1000, L"a,b,c,d") + L"vx.rc 0:, '$0$0$0$0$0$0$0$0$0$0'"), L"error: bad allocation");
}

TEST(ColumnLimits, ArraysCountTowardsTheLimit) {
  GoldenSession session;
  vx::test::ScopedMemoryLimit memory(100000);
  // Fifteen thousand one-character cells: the printed result alone fits, but every cell is a
  // string of its own in the array.
  EXPECT_EQ(session.Run(Lines(1000, L"a b c d e f g h") + L"vx.gc 0ch x"), L"error: bad allocation");
  ArrayMap arrays;
  uint64_t length = 0;
  EXPECT_FALSE(session.Processor().FindArray(L"x", arrays, length));
  EXPECT_EQ(session.Run(Lines(1000, L"a b c d e f g h") + L"vx.gx x").size(), 17000u);
}

TEST(ColumnLimits, LargestTextKeepsEveryLine) {
  VX_LARGEST_INPUTS();
  GoldenSession session;
  // As long as the host takes: 100,000 lines of 199 characters with their line ends.
  std::wstring line(197, L'x');
  line[5] = L',';
  std::wstring result = session.Run(Lines(100000, line) + L"vx.gac 1:, big");
  ASSERT_EQ(result.size(), 100000u * (191 + 2));
  EXPECT_EQ(result.substr(0, 193), std::wstring(191, L'x') + lineEnd);
  ArrayMap arrays;
  uint64_t length = 0;
  ASSERT_TRUE(session.Processor().FindArray(L"big", arrays, length));
  EXPECT_EQ(length, 100000u);
}

}  // namespace
