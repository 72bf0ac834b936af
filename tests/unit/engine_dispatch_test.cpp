// Command-line recognition, argument splitting and the dispatcher's guard.
#include <gtest/gtest.h>

#include <stdexcept>

#include "standalone_processor.h"
#include "engine/command_context.h"
#include "engine/cmdline.h"
#include "engine/command.h"
#include "engine/dispatch.h"
#include "engine/output_budget.h"
#include "unit/largest_inputs.h"

namespace {

// Sends copied text through IsCommandLine and DispatchCommandIn to a private command, zzecho,
// whose handler records what it was given and then returns, throws or saves an array. The handler
// is a plain function in a command table, so the tests steer it and read its record through
// variables at file level. The Dispatch fixture resets these before each test; a test sets them
// before calling Run. IsCommandLine and SplitArguments are also tested directly, without a
// processor.
struct Seen {
  std::wstring body;
  std::vector<std::wstring> tokens;
};
Seen seen;
// 0 lets the handler succeed with "ran"; 1 to 8 select what it throws. It is looked at only while
// resultLength is 0.
int throwKind = 0;
size_t resultLength = 0;  // when not 0, the handler's result is this many characters
bool savesArray = false;  // the handler saves an array "echo" of one item, after its result

void EchoHandler(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                 vx::ResultBuilder& result) {
  // Recorded before anything can throw, so the body and tokens can be checked whatever the handler
  // does next.
  seen = {text, tokens};
  if (resultLength) {
    // The array is requested before the long text is appended, so the builder already knows of it
    // when the result passes the limit.
    VornArrayPtr array = savesArray ? result.NewArray(kOneDim) : nullptr;
    result += std::wstring(resultLength, L'r');
    if (array) {
      result.Keep(L"kept");
      processor.SaveArray(L"echo", array);
    }
    return;
  }
  if (throwKind == 0) {
    result += L"ran";
    return;
  }
  // The guard test expects the failure text alone, so this text must be dropped whenever one of
  // the throws below follows.
  result += L"partial output that must not survive a failure";
  switch (throwKind) {
    case 1: throw cmdline::cmdline_error(L"there is no flag: --x");
    case 2: throw vx::DatabaseError{1000, L"CPPSQLITE_ERROR[1000]: Database not open"};
    case 3: throw std::out_of_range("stoi argument out of range");
    // An int is not derived from std::exception, so it reaches the guard's last resort, "unknown
    // exception!".
    case 4: throw 42;
    case 5: throw std::bad_alloc();
    case 6: throw vx::DatabaseError{-3, L"UNKNOWN_ERROR[-3]: odd"};
    case 7: throw vx::ResultTooLarge{};
    case 8: throw vx::ArrayTooLarge{};
  }
}

// The program's commands and a private one, in a table of these tests' own.
std::vector<CommandEntry> WithEcho() {
  auto rows = vx::ProgramCommands().Rows();
  std::vector<CommandEntry> all(rows.begin(), rows.end());
  // The size is read before the row is added, so the number equals the new row's own index: after
  // 40 commands it is 40.
  all.push_back({EchoHandler, static_cast<int>(all.size()), L"zzecho", L"zzecho", L"echo"});
  return all;
}

class Dispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    throwKind = 0;
    resultLength = 0;
    savesArray = false;
    seen = {};
  }

  // Takes a copy because IsCommandLine cuts the blank tail off a command text, and the dispatcher
  // works on the shortened text. The marker for plain text cannot be confused with an empty
  // command result.
  std::wstring Run(std::wstring copied) {
    std::wstring result;
    if (!IsCommandLine(copied)) return L"<plain>";
    DispatchCommandIn(table, processor, copied, result);
    return result;
  }
  // Must stay declared before table: members are initialised in declaration order, and table is
  // built from rows.
  const std::vector<CommandEntry> rows = WithEcho();
  const vx::CommandTable table{rows};
  vx::test::StandaloneProcessor processor;
};

TEST_F(Dispatch, BodyIsTheTextAboveTheCommandLine) {
  // Just one CRLF in front of the command line is taken off the body. A lone LF or CR also
  // separates the lines but stays in the body, and of two CRLFs the first remains. Only the last
  // line is the command, so "vx.dl" above it is ordinary text.
  struct Case {
    std::wstring copied, body;
  } cases[] = {
      {L"a\r\nvx.zzecho", L"a"},
      {L"a\nvx.zzecho", L"a\n"},
      {L"a\rvx.zzecho", L"a\r"},
      {L"a\r\n\r\nvx.zzecho", L"a\r\n"},
      {L"vx.zzecho", L""},
      {L"a\r\nvx.zzecho\r\n\r\n  \t", L"a"},
      {L"vx.dl\r\nvx.zzecho", L"vx.dl"},
      {L"a\r\n   vx.zzecho -l 3", L"a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.copied), L"ran");
    EXPECT_EQ(seen.body, c.body) << c.copied.size();
  }
}

TEST_F(Dispatch, IndentedAndTabSeparatedArguments) {
  Run(L"a\r\n   vx.zzecho -l 3");
  // The first token is the command's name without its "vx." prefix.
  EXPECT_EQ(seen.tokens, (std::vector<std::wstring>{L"zzecho", L"-l", L"3"}));
  Run(L"vx.zzecho\t-l\t3");
  EXPECT_EQ(seen.tokens, (std::vector<std::wstring>{L"zzecho", L"-l", L"3"}));
}

TEST_F(Dispatch, GuardTurnsEveryFailureIntoText) {
  // Code and message of a database error are joined without a separator, which gives
  // "1000CPPSQLITE_ERROR". Running out of memory has a fixed text, since what() of bad_alloc
  // differs between standard libraries.
  struct Case {
    int kind;
    std::wstring result;
  } cases[] = {
      {1, L"there is no flag: --x"},
      {2, L"SQLITE Exception:1000CPPSQLITE_ERROR[1000]: Database not open"},
      {3, L"error: stoi argument out of range"},
      {4, L"unknown exception!"},
      {5, L"error: bad allocation"},
      {6, L"SQLITE Exception:-3UNKNOWN_ERROR[-3]: odd"},
      {7, vx::kResultTooLargeNotice},
      {8, std::wstring(vx::kResultTooLargeNotice) + vx::kArrayNotSavedSentence},
  };
  for (const auto& c : cases) {
    throwKind = c.kind;
    EXPECT_EQ(Run(L"x\r\nvx.zzecho"), c.result);
  }
}

// A result longer than the clipboard takes, however a handler came to build it, leaves the
// dispatcher as the host's notice.
TEST_F(Dispatch, ResultPastTheClipboardLimitBecomesTheNotice) {
  VX_LARGEST_INPUTS();
  // One character past the limit, the smallest result that must be replaced.
  resultLength = vx::kMaxResultLength + 1;
  EXPECT_EQ(Run(L"vx.zzecho"), vx::kResultTooLargeNotice);
}

// The limit ends the result of a handler that saves an array, not the handler: what it keeps after
// its result passed the limit is saved.
TEST_F(Dispatch, AHandlerThatSavesRunsToItsEndPastTheLimit) {
  VX_LARGEST_INPUTS();
  resultLength = vx::kMaxResultLength + 1;
  savesArray = true;
  EXPECT_EQ(Run(L"vx.zzecho"), vx::kResultTooLargeNotice);
  ArrayMap found;
  uint64_t length = 0;
  // Stops the test when the array is missing, because at() below would throw.
  ASSERT_TRUE(processor.FindArray(L"echo", found, length));
  EXPECT_EQ(found.at(L"echo")->items, std::vector<std::wstring>{L"kept"});
}

TEST(IsCommandLine, PlainCopiesStayUnchanged) {
  // The prefix is matched in lower case only, and a command followed by more text is no command.
  // The last entries are shorter than the prefix.
  for (std::wstring text : {L"VX.gl\r\n", L"Vx.gl", L"vx.gl\r\nmore text\r\n", L"", L" \r\n\t", L"vx", L"v"}) {
    // The function edits its argument, so the original is kept to show that a refused text loses
    // not even its blank tail.
    std::wstring copy = text;
    EXPECT_FALSE(IsCommandLine(copy));
    EXPECT_EQ(copy, text);
  }
}

TEST(IsCommandLine, CommandLineLosesItsBlankTail) {
  std::wstring text = L"a\r\nvx.gl\r\n\r\n  \t";
  EXPECT_TRUE(IsCommandLine(text));
  EXPECT_EQ(text, L"a\r\nvx.gl");
}

TEST(SplitArguments, QuotingRules) {
  // A quote opened inside a word continues it, but a closing quote ends the token: abc'def' is one
  // token, 'abc'def two. An empty pair gives an empty token. Backslashes are escapes only inside
  // quotes, so c:\dir stays as it is; an unknown escape such as \q leaves just the letter.
  struct Case {
    std::wstring args;
    std::vector<std::wstring> tokens;
  } cases[] = {
      {L"gl abc'def'", {L"gl", L"abcdef"}},
      {L"gl 'abc'def", {L"gl", L"abc", L"def"}},
      {L"gl ''", {L"gl", L""}},
      {L"gl 'a b'", {L"gl", L"a b"}},
      {L"gl a'b c'", {L"gl", L"ab c"}},
      {L"gl 'it\\'s'", {L"gl", L"it's"}},
      {L"gl 'a\\tb'", {L"gl", L"a\tb"}},
      {L"gl '\\a\\b\\f\\n\\r\\t\\v\\\\\\q'", {L"gl", L"\a\b\f\n\r\t\v\\q"}},
      {L"gl c:\\dir", {L"gl", L"c:\\dir"}},
      {L"gl  \t -l\t3 ", {L"gl", L"-l", L"3"}},
  };
  for (const auto& c : cases) {
    std::wstring error;
    std::vector<std::wstring> tokens;
    EXPECT_TRUE(SplitArguments(c.args, error, tokens));
    EXPECT_EQ(tokens, c.tokens);
    EXPECT_TRUE(error.empty());
  }
}

TEST(SplitArguments, UnclosedQuoteFails) {
  // The second text ends right after a backslash and the third right after the opening quote, so
  // the parser must stop at the end of the text in both states.
  for (std::wstring args : {L"gl -l 'abc", L"gl 'abc\\", L"gl '"}) {
    std::wstring error;
    std::vector<std::wstring> tokens;
    EXPECT_FALSE(SplitArguments(args, error, tokens));
    EXPECT_EQ(error, L"quote is not closed in argument.");
  }
}

}  // namespace
