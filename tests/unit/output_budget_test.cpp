// The one limit on a result: the longest text the clipboard takes. A command whose result would
// pass it ends with the host's notice instead; one that comes to exactly the limit is built whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "commands/lines/line_frame.h"
#include "engine/builtin_regex.h"
#include "engine/command.h"
#include "engine/command_context.h"
#include "engine/dispatch.h"
#include "engine/keyword_template.h"
#include "engine/limits.h"
#include "engine/text.h"
#include "golden_session.h"
#include "standalone_processor.h"
#include "unit/arrays_fixture.h"
#include "unit/heap_count.h"
#include "unit/largest_inputs.h"
#include "unit/scoped_memory_limit.h"

namespace {

using vx::test::StandaloneProcessor;

static_assert(vx::kMaxResultLength == 90'000'000, "the clipboard takes 90,000,000 characters");

std::wstring Lines(size_t count, const std::wstring& line) {
  std::wstring text;
  for (size_t i = 0; i < count; ++i) text += line + lineEnd;
  return text;
}

std::wstring Quoted(size_t length, wchar_t c) { return L"'" + std::wstring(length, c) + L"'"; }

// The engine's own result, as the command worker gets it before the host sees it.
std::wstring Dispatch(vx::CommandContext& processor, std::wstring copied) {
  std::wstring result;
  if (!IsCommandLine(copied)) return L"<not a command>";
  DispatchCommand(processor, copied, result);
  return result;
}

std::wstring Repeated(const std::wstring& piece, size_t times) {
  std::wstring text;
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// 100,000 lines of "a", the last one "aa" when one longer.
std::wstring ManyLines(bool oneLonger) { return Lines(99'999, L"a") + (oneLonger ? L"aa\r\n" : L"a\r\n"); }

// Copies whose result comes to exactly the limit, or to one more. Sizes multiply: each copy is a few
// hundred kilobytes at most.
struct AtTheLimit {
  const char* name;
  std::wstring (*copy)(bool oneMore);
  const wchar_t* tail;  // how the result at the limit ends
};

void PrintTo(const AtTheLimit& c, std::ostream* out) { *out << c.name; }

const AtTheLimit kAtTheLimit[] = {
    // The unselected line is copied once, the selected one (897 + CR LF) 100,000 times.
    {"Duplicate",
     [](bool oneMore) {
       return std::wstring(oneMore ? 99'999 : 99'998, L'b') + L"\r\nx" + std::wstring(896, L'x') +
              L"\r\nvx.dupe 100000 /x/";
     },
     L"xx\r\n"},
    // 895 characters and a five-digit counter; counting from 1, the last one has six digits.
    {"Print",
     [](bool oneMore) {
       return L"vx.pnn 100000 '" + std::wstring(895, L'p') + (oneMore ? L"#<00001>'" : L"#<00000>'");
     },
     L"p99999"},
    // Each line, the content and its line end: 1 + 897 + 2.
    {"AppendAfterLines", [](bool oneMore) { return ManyLines(oneMore) + L"vx.aal " + Quoted(897, L'c'); },
     L"cc\r\n"},
    // Every "a" of a single line becomes 900 characters; a "b" stays.
    {"ReplaceStrings",
     [](bool oneMore) {
       return (oneMore ? L"b" : L"") + std::wstring(100'000, L'a') + L"\r\nvx.rs :a " + Quoted(900, L'r');
     },
     L"rr"},
    // Each line's column becomes 898 characters, and the line keeps its line end.
    {"ReplaceColumns", [](bool oneMore) { return ManyLines(oneMore) + L"vx.rc 1:a " + Quoted(898, L'r'); },
     L"r\r\n"},
};

// One test a case, so that they can run side by side.
class ResultAtTheLimit : public ::testing::TestWithParam<AtTheLimit> {};

TEST_P(ResultAtTheLimit, IsBuiltAndOneMoreIsTheNotice) {
  VX_LARGEST_INPUTS();
  const AtTheLimit& c = GetParam();
  StandaloneProcessor processor;
  std::wstring result = Dispatch(processor, c.copy(false));
  ASSERT_EQ(result.size(), vx::kMaxResultLength);
  const std::wstring tail = c.tail;
  EXPECT_EQ(result.substr(result.size() - tail.size()), tail);
  result = std::wstring();
  EXPECT_EQ(Dispatch(processor, c.copy(true)), vx::kResultTooLargeNotice);
}

INSTANTIATE_TEST_SUITE_P(Commands, ResultAtTheLimit, ::testing::ValuesIn(kAtTheLimit),
                         [](const ::testing::TestParamInfo<AtTheLimit>& info) { return std::string(info.param.name); });

// A line command of these tests' own that sizes nothing: it writes every line of its text again and
// again, as many times as its count says, appending to its result as any handler does. It stands
// in the reverse command's row, whose name and usage it borrows.
vx::lines::LineCommand RepeatLinesRow() {
  vx::lines::LineCommand row;
  row.form = vx::lines::Form::WholeText;
  row.positionalNames = {L"[<times>]"};
  row.rule = vx::lines::ParamRule::XOnly;
  row.xDefault = L"1";
  return row;
}
uint64_t largestResultSeen = 0;

void RepeatLines(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                 vx::ResultBuilder& result) {
  static const vx::lines::LineCommand row = RepeatLinesRow();
  vx::lines::LineRun run(row, tokens, processor, result);
  if (!run.Start()) return;
  for (int times = std::stoi(run.x); times > 0; --times) {
    run.Walk(text, [&](std::wstring_view line, bool) {
      result += line;
      result += lineEnd;
      largestResultSeen = std::max(largestResultSeen, result.Size());
    });
  }
}

// However a command goes about its output, no append takes its result past the limit: the one that
// would ends the command with the notice.
TEST(OutputBudget, AnUnsizedLineCommandEndsWithTheNoticeAtTheLimit) {
  VX_LARGEST_INPUTS();
  auto rows = vx::ProgramCommands().Rows();
  std::vector<CommandEntry> all(rows.begin(), rows.end());
  for (CommandEntry& row : all) {
    if (row.shortName == L"rvs") row.handler = RepeatLines;
  }
  const vx::CommandTable table{all};
  StandaloneProcessor processor;
  // A million characters with the line end: ninety times is the limit exactly, the ninety-first
  // line would pass it.
  std::wstring copied = std::wstring(999'998, L'x') + lineEnd + L"vx.rvs 91", result;
  ASSERT_TRUE(IsCommandLine(copied));
  DispatchCommandIn(table, processor, copied, result);
  EXPECT_TRUE(result == vx::kResultTooLargeNotice) << result.size() << " characters";
  EXPECT_EQ(largestResultSeen, vx::kMaxResultLength);
}

// A command that builds its result up to the limit before giving up holds 360 MB for the result
// alone; one that measures first holds a small part of that, besides the array it saves.
constexpr uint64_t kHeapBound = 200'000'000;

// Arrays kept in memory alone, so that what a run holds is not mixed with the writing of an earlier
// run's array to a database.
class ArraysInMemory : public vx::CommandContext {
 public:
  ArraysInMemory() {
    for (const auto& [name, pattern] : BuiltInRegexList()) builtIns.emplace(name, pattern);
  }
  bool FindArray(const std::wstring& name, ArrayMap& arrays, uint64_t& length) override {
    auto found = saved.find(name);
    if (found == saved.end() || !found->second->Length(length)) return false;
    arrays[name] = found->second;
    return true;
  }
  void SaveArray(const std::wstring& name, VornArrayPtr array) override { saved[name] = std::move(array); }
  const vx::BuiltInRegexTable& BuiltInRegexes() const override { return builtIns; }

  std::map<std::wstring, VornArrayPtr> saved;

 private:
  vx::BuiltInRegexTable builtIns;
};

// What the saved arrays hold: their characters and where each string and row ends.
uint64_t SavedBytes(const ArraysInMemory& arrays) {
  uint64_t bytes = 0;
  for (const auto& [name, a] : arrays.saved) {
    bytes += (a->items.Text().size() + a->rows.Cells().Text().size()) * sizeof(wchar_t) +
             (a->items.size() + a->rows.Cells().size() + a->rows.size()) * sizeof(size_t);
  }
  return bytes;
}

// The engine's result, and the most memory the run took on top of what was held before it.
std::wstring DispatchCounted(vx::CommandContext& processor, std::wstring copied, uint64_t& peak) {
  const uint64_t before = vx::test::HeapHeld();
  vx::test::HeapPeakSinceLast();
  std::wstring result = Dispatch(processor, std::move(copied));
  const uint64_t most = vx::test::HeapPeakSinceLast();
  peak = most > before ? most - before : 0;
  return result;
}

// Every family's commands, with a group found by a look-ahead on one line of 20,000 characters:
// "(?=(.*))" makes each hit's group the rest of the line, some 200 million characters in all. Those
// that put such groups into their result end with the notice, the others with what they make of
// it, each without holding memory anywhere near a result at the limit besides the array it saves.
TEST(OutputBudget, NoCommandBuildsPastTheBudgetOnTheWay) {
  VX_LARGEST_INPUTS();
  ArraysInMemory processor;
  std::wstring line;
  for (int i = 0; i < 2000; ++i) line += L"abcdefghij";
  struct Case {
    const wchar_t* command;
    bool tooLarge;
  };
  const Case cases[] = {
      {L"vx.gc /(?=(.*))./ -g 1", true},
      {L"vx.gc ^-1/(?=(.*))./ -g 1", false},
      {L"vx.gac 1/(?=(.*))./ -g 1", false},
      {L"vx.gbc ^-1/(?=(.*))./ -g 1 -d", false},
      {L"vx.spc /(?=(.*))./", false},
      {L"vx.gx -l /(?=(.*))./", false},
      {L"vx.csv -l /(?=(.*))./", false},
      {L"vx.rc 0/(?=(.*))./ $1", true},
      {L"vx.rc 0/(?=(.*))./ -g 1 X", false},
      {L"vx.mc 0/(?=(.*))./ -g 1", false},
      {L"vx.aac 0/(?=(.*))./ $1", true},
      {L"vx.abc 0/(?=(.*))./ $1", true},
      {L"vx.gs /(?=(.*))./ -g 1", true},
      {L"vx.gos /(?=(.*))./ -g 1", true},
      {L"vx.ges /(?=(.*))./ -g 1", true},
      {L"vx.sps /(?=(.*))./", false},
      {L"vx.rs /(?=(.*))./ $1", true},
      {L"vx.ros /(?=(.*))./ $1", true},
      {L"vx.res /(?=(.*))./ $1", true},
      {L"vx.rs /(?=(.*))./ -g 1 X", false},
      {L"vx.ms /(?=(.*))./ -g 1", false},
      {L"vx.mos /(?=(.*))./ -g 1", false},
      {L"vx.mes /(?=(.*))./ -g 1", false},
      {L"vx.aas /(?=(.*))./ $1", true},
      {L"vx.aaos /(?=(.*))./ $1", true},
      {L"vx.abes /(?=(.*))./ $1", true},
      {L"vx.gl /(?=(.*))./", false},
      {L"vx.rl $1 /(?=(.*))./", false},
  };
  for (const Case& c : cases) {
    processor.saved.clear();
    uint64_t peak = 0;
    const std::wstring result = DispatchCounted(processor, line + lineEnd + c.command, peak);
    EXPECT_EQ(result == vx::kResultTooLargeNotice, c.tooLarge) << vx::test::Escape(c.command);
    EXPECT_LT(peak, kHeapBound + SavedBytes(processor)) << vx::test::Escape(c.command);
  }
}

// Small copies that ask for far more than the clipboard takes end with the notice, not after
// building the result (their time and memory are measured in the output budget benchmarks).
TEST(OutputBudget, SmallCopiesAskingForHugeResultsGetTheNotice) {
  VX_LARGEST_INPUTS();
  ArraysInMemory processor;
  const std::wstring twoThousand = Lines(20, std::wstring(98, L'x'));
  const std::wstring hundredKilobytes = Lines(1000, std::wstring(98, L'y'));
  const std::wstring cases[] = {
      twoThousand + L"vx.dupe 100000",
      twoThousand + L"vx.pnn 100000",
      hundredKilobytes + L"vx.rs @ch " + Quoted(2000, L'z'),
      hundredKilobytes + L"vx.aas @ch " + Quoted(2000, L'z'),
      hundredKilobytes + L"vx.aac 0@ch " + Quoted(2000, L'z'),
      Lines(100'000, L"a") + L"vx.ial " + Quoted(1000, L'z'),
      // "$0" repeats the quoted line: a thousand copies of each of a thousand lines.
      hundredKilobytes + L"vx.quo " + Repeated(L"$0", 1000),
  };
  for (const std::wstring& copied : cases) {
    const std::wstring command = copied.substr(copied.rfind(L"vx."), 20);
    processor.saved.clear();
    uint64_t peak = 0;
    EXPECT_EQ(DispatchCounted(processor, copied, peak), vx::kResultTooLargeNotice) << vx::test::Escape(command);
    EXPECT_LT(peak, kHeapBound + SavedBytes(processor)) << vx::test::Escape(command);
  }
}

// A group found by a look-ahead can reach far beyond its match, so hits can overlap: every hit here
// is the rest of the text, some 200 million characters from a copy of 20,000. The result is
// measured before it is built: with memory for far less than the limit, and far less than the
// array, the run ends with the notice that the array was not saved either, instead of running out
// of memory on the way there.
TEST(OutputBudget, OverlappingLookAheadHitsAreMeasuredBeforeTheyAreBuilt) {
  ArraysInMemory processor;
  vx::test::ScopedMemoryLimit memory(20'000'000);
  std::wstring text;
  for (int i = 0; i < 2000; ++i) text += L"abcdefghij";
  EXPECT_EQ(Dispatch(processor, text + lineEnd + L"vx.gs /(?=(.*))./ -g 1"),
            std::wstring(vx::kResultTooLargeNotice) + vx::kArrayNotSavedSentence);
  EXPECT_EQ(processor.saved.count(L"a"), 0u);
  // A result that does fit is built as before: each hit with the rest of the line after it.
  EXPECT_EQ(Dispatch(processor, L"abc" + lineEnd + L"vx.gs /(?=(.*))./ -g 1"),
            L"abc" + lineEnd + L"bc" + lineEnd + L"c" + lineEnd);
}

// Commands that save an array and whose result passes the limit: the notice, and the whole array
// saved in place of the earlier one of its name, with at most the bound's memory besides it.
struct SavedPastTheLimit {
  const char* name;
  std::wstring copy;
  std::wstring element;  // every string of the array
  size_t count;          // items, or the cells of a twoDim array's one row
  bool twoDim;
};

void PrintTo(const SavedPastTheLimit& c, std::ostream* out) { *out << c.name; }

std::vector<SavedPastTheLimit> SavedPastTheLimitCases() {
  // 9,501 hits of 9,500 characters, each followed by a line end in the result: 90,278,502.
  const std::wstring nineteen = std::wstring(19'000, L'a') + lineEnd;
  // Every other of 13,501 hits of 13,500: 6,751 odd ones and 6,750 even ones, 91 million either way.
  const std::wstring twentySeven = std::wstring(27'000, L'a') + lineEnd;
  // A thousand lines whose quoted form (100 characters) comes 901 times each: 90,102,000.
  const std::wstring thousandLines = Lines(1000, std::wstring(98, L'y'));
  const std::wstring prefix = Repeated(L"$0", 900);
  const std::wstring y98(98, L'y');
  return {
      {"gs", nineteen + L"vx.gs /(?=(a{9500}))a/ -g 1 big", std::wstring(9500, L'a'), 9501, false},
      {"gos", twentySeven + L"vx.gos /(?=(a{13500}))a/ -g 1 big", std::wstring(13'500, L'a'), 6751, false},
      {"ges", twentySeven + L"vx.ges /(?=(a{13500}))a/ -g 1 big", std::wstring(13'500, L'a'), 6750, false},
      {"gc", nineteen + L"vx.gc /(?=(a{9500}))a/ -g 1 big", std::wstring(9500, L'a'), 9501, true},
      {"quo", thousandLines + L"vx.quo -n big " + prefix, Repeated(L"\"" + y98 + L"\"", 901), 1000, false},
      {"squo", thousandLines + L"vx.squo -n big " + prefix, Repeated(L"'" + y98 + L"'", 901), 1000, false},
  };
}

class ResultPastTheLimit : public ::testing::TestWithParam<SavedPastTheLimit> {};

TEST_P(ResultPastTheLimit, StillSavesTheWholeArray) {
  VX_LARGEST_INPUTS();
  const SavedPastTheLimit& c = GetParam();
  ArraysInMemory processor;
  processor.saved[L"big"] = vx::test::MakeOneDim({L"earlier"});
  uint64_t peak = 0;
  EXPECT_EQ(DispatchCounted(processor, c.copy, peak), vx::kResultTooLargeNotice);
  const CVornArray& big = *processor.saved.at(L"big");
  EXPECT_EQ(big.dimension, c.twoDim ? kTwoDim : kOneDim);
  if (c.twoDim) {
    EXPECT_EQ(big.rows.size(), 1u);
  }
  const CStringList& strings = c.twoDim ? big.rows.Cells() : big.items;
  ASSERT_EQ(strings.size(), c.count);
  EXPECT_EQ(strings.Text().size(), c.count * c.element.size());
  EXPECT_TRUE(strings.front() == c.element && strings.back() == c.element);
  EXPECT_LT(peak, kHeapBound + SavedBytes(processor));
}

INSTANTIATE_TEST_SUITE_P(Commands, ResultPastTheLimit, ::testing::ValuesIn(SavedPastTheLimitCases()),
                         [](const ::testing::TestParamInfo<SavedPastTheLimit>& info) {
                           return std::string(info.param.name);
                         });

// An array that would itself pass four times the result's limit is given up: the run ends early,
// says so after the notice, and the earlier array of the name stays. Look-ahead hits are found
// too many by the measure; quoted lines are sized before any is built.
TEST(OutputBudget, AnArrayPastItsOwnBoundIsNotSavedAndTheEarlierOneStays) {
  VX_LARGEST_INPUTS();
  static_assert(vx::kMaxArrayLength == 360'000'000, "four times the result's limit");
  const std::wstring copies[] = {
      // 20,001 hits of 20,000 characters: 400,020,000.
      std::wstring(40'000, L'a') + lineEnd + L"vx.gs /(?=(a{20000}))a/ -g 1 big",
      // A thousand lines of 3,601 quoted forms of 100 characters: 360,100,000.
      Lines(1000, std::wstring(98, L'y')) + L"vx.quo -n big " + Repeated(L"$0", 3600),
  };
  for (const std::wstring& copied : copies) {
    const std::wstring command = copied.substr(copied.rfind(L"vx."), 20);
    ArraysInMemory processor;
    processor.saved[L"big"] = vx::test::MakeOneDim({L"earlier"});
    uint64_t peak = 0;
    EXPECT_EQ(DispatchCounted(processor, copied, peak),
              std::wstring(vx::kResultTooLargeNotice) + vx::kArrayNotSavedSentence)
        << vx::test::Escape(command);
    EXPECT_EQ(processor.saved.at(L"big")->items, std::vector<std::wstring>{L"earlier"}) << vx::test::Escape(command);
    EXPECT_LT(peak, kHeapBound) << vx::test::Escape(command);
  }
}

// The length a template is sized by must be the length its renderings come to, keyword by keyword.
TEST(OutputBudget, TemplateLengthIsTheLengthOfItsRenderings) {
  StandaloneProcessor processor;
  processor.tempArrays[L"tone"] = vx::test::MakeOneDim({L"", L"one", L"three"});
  auto& rows = processor.tempArrays[L"ttwo"] = std::make_shared<CVornArray>();
  rows->dimension = kTwoDim;
  rows->rows = {{L"a", L"bb"}, {L"ccc"}, {}};

  struct Case {
    std::wstring content;
    uint64_t items;
  };
  const Case cases[] = {
      {L"plain text", 7},
      // Counters across digit boundaries, wider than their values, and past the 64-bit range.
      {L"#1 #<0001> #<98> #<000> #<0000000000000000000000007>", 1005},
      {L"#<9223372036854775806>", 5},
      // Keywords of a fixed length.
      {L"#<uuid>#<guid>#<a>#<Z>#<nl>##$$#<word>", 30},
      // Array cells, where there are none too.
      {L"$<tone> $tone.-1 $<tone.2> $<ttwo.2> $<ttwo.-1> $<ttwo.0> $<none>", 5},
      // Groups: only "$0" takes the hit.
      {L"$0 $1 $<2>", 4},
      {L"", 3},
      {L"x", 0},
  };
  for (const Case& c : cases) {
    CKeyWordTemplate tpl;
    tpl.Parse(c.content, processor);
    for (MatchKind kind : {LiteralHit, NoMatch}) {
      const std::wstring hit = L"hit";
      const MatchContext context = kind == LiteralHit ? MatchContext(hit) : MatchContext();
      std::wstring rendered;
      for (uint64_t i = 0; i < c.items; ++i) tpl.RenderTo(rendered, static_cast<int32_t>(i), context);
      EXPECT_EQ(tpl.RenderedLength(c.items, kind, hit.size() * c.items), rendered.size())
          << vx::test::Escape(c.content) << " kind " << kind;
    }
  }
}

}  // namespace
