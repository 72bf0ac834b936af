// The command table, the usage pieces every handler shares, and the checked conversions.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "standalone_processor.h"
#include "engine/cmdline.h"
#include "engine/command.h"
#include "engine/constants.h"
#include "engine/convert.h"
#include "engine/usage.h"

// Declared outside the unnamed namespace on purpose: inside it, this would name a different
// function, local to this file.
std::wstring PadRight(const std::wstring& text, size_t width, wchar_t fill);

namespace {

// The 79 rows hold 158 names, long and short, of which 155 differ. As both names of a row must
// find that very row, no two rows can share one, so the three repeats are rows whose long and
// short names are equal. A new command changes these counts.
TEST(CommandTable, HoldsEveryNameOnce) {
  const vx::CommandTable& table = vx::ProgramCommands();
  std::set<std::wstring_view> names;
  int id = 0;
  for (const CommandEntry& entry : table.Rows()) {
    // Ids run from 0 in row order without gaps, so a row put in the middle shifts the ids after
    // it.
    EXPECT_EQ(entry.id, id++);
    names.insert(entry.longName);
    names.insert(entry.shortName);
    EXPECT_EQ(table.Find(entry.longName), &entry);
    EXPECT_EQ(table.Find(entry.shortName), &entry);
  }
  EXPECT_EQ(names.size(), 155u);
  EXPECT_EQ(id, 79);
  EXPECT_EQ(table.Find(L"p")->id, 0);
  EXPECT_EQ(table.Find(L"print")->id, 0);
  EXPECT_EQ(table.Find(L"h")->id, 78);
  EXPECT_EQ(table.Find(L"trim")->id, 26);
  EXPECT_EQ(table.Find(L"squo")->description, L"wrap each line in  single quotes");
  // Lookup is exact in case, and an unknown or empty name gives null instead of a default row.
  EXPECT_EQ(table.Find(L"Help"), nullptr);
  EXPECT_EQ(table.Find(L"GL"), nullptr);
  EXPECT_EQ(table.Find(L""), nullptr);
}

// The usage shows the body of this run under the name as typed; the table itself never changes.
TEST(CommandTable, UsageShowsTheBodyUnderTheNameAsTyped) {
  cmdline::parser p;
  vx::SetUsage(p, {L"gl"}, L"get lines\r\nbody");
  EXPECT_EQ(p.prog_name, L"vx.gl");
  EXPECT_EQ(p.help_text, BuildHelpFooter(*vx::ProgramCommands().Find(L"gl"), L"get lines\r\nbody"));
  EXPECT_NE(p.help_text.find(L"\r\nget lines\r\nbody\r\n"), std::wstring::npos);
  cmdline::parser q;
  // An empty body falls back to the row's description, and the long name leads to the same row as
  // "gl" while the title keeps what was typed.
  vx::SetUsage(q, {L"getLine"}, L"");
  EXPECT_EQ(q.prog_name, L"vx.getLine");
  EXPECT_EQ(q.help_text, BuildHelpFooter(*vx::ProgramCommands().Find(L"gl")));
}

TEST(Usage, DividerLines) {
  // A line is 15 dashes and then the title filled with dashes to 72 characters, 87 in all:
  // "description" has 11 characters, so 61 dashes follow it.
  EXPECT_EQ(MakeDividerLine(L""), std::wstring(87, L'-'));
  EXPECT_EQ(MakeDividerLine(L"description"), std::wstring(15, L'-') + L"description" + std::wstring(61, L'-'));
  std::wstring title(72, L'x');
  EXPECT_EQ(MakeDividerLine(title), std::wstring(15, L'-') + title);
  // A title beyond 72 characters is not cut and gets no trailing dashes.
  std::wstring longTitle(80, L'y');
  EXPECT_EQ(MakeDividerLine(longTitle), std::wstring(15, L'-') + longTitle);
}

TEST(Usage, FooterShowsDetailsOrDescription) {
  CommandEntry entry;
  entry.description = L"get lines";
  std::wstring site = MakeDividerLine(vx::kWebSite);
  EXPECT_EQ(BuildHelpFooter(entry), MakeDividerLine(L"description") + L"\r\nget lines\r\n" + site);
  // A body replaces the description under the same heading; it is not added to it.
  EXPECT_EQ(BuildHelpFooter(entry, L"body"), MakeDividerLine(L"description") + L"\r\nbody\r\n" + site);
}

TEST(Usage, ExampleHeadings) {
  EXPECT_EQ(MakeExampleHeading(1), L"--Example1--:");
  EXPECT_EQ(MakeExampleHeading(2), L"--Example2--:");
  EXPECT_EQ(MakeExampleHeading(10), L"--Example10--:");
}

TEST(Usage, ArrayNames) {
  for (std::wstring name : {L"a", L"_a", L"A_1", L"abc123"}) {
    // A valid name must leave the caller's error text as it was, hence the marker.
    std::wstring error = L"untouched";
    EXPECT_TRUE(ValidateArrayName(name, error));
    EXPECT_EQ(error, L"untouched");
  }
  // Refused are a leading digit, punctuation, blanks, letters beyond ASCII and the empty name,
  // whose message ends right after the colon and blank.
  for (std::wstring name : {L"1a", L"a-b", L"a.b", L"a b", L"\u00e9", L""}) {
    std::wstring error;
    EXPECT_FALSE(ValidateArrayName(name, error));
    EXPECT_EQ(error, L"invalid arrayName: " + name);
  }
}

TEST(Help, PadRight) {
  EXPECT_EQ(PadRight(L"", 28, L'-'), std::wstring(28, L'-'));
  // The width counts the text too: 16 characters and 59 dashes make 75. Text longer than the width
  // comes back uncut.
  EXPECT_EQ(PadRight(L"0123456789abcdef", 75, L'-'), L"0123456789abcdef" + std::wstring(59, L'-'));
  EXPECT_EQ(PadRight(L"toolong", 3, L' '), L"toolong");
}

TEST(Convert, SystemTexts) {
  // Leading blanks and a sign are accepted, and reading stops at the first character that is not a
  // digit.
  EXPECT_EQ(vx::Stoi(L"  -42abc"), -42);
  EXPECT_EQ(vx::Stoi(L"+7"), 7);
  // Written as a subtraction because 2147483648 does not fit an int, while both operands here do.
  EXPECT_EQ(vx::Stoi(L"-2147483648"), -2147483647 - 1);
  EXPECT_EQ(vx::Stoll(L"9223372036854775807"), 9223372036854775807LL);
  EXPECT_EQ(vx::Stoull(L"007"), 7u);
  // Gives the text of what was thrown, or "no exception", so a call that wrongly succeeds fails
  // the comparison instead of passing unseen.
  auto what = [](auto f) {
    try {
      f();
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string("no exception");
  };
  EXPECT_EQ(what([] { vx::Stoi(L"x1"); }), "invalid stoi argument");
  EXPECT_EQ(what([] { vx::Stoi(L""); }), "invalid stoi argument");
  EXPECT_EQ(what([] { vx::Stoi(L"2147483648"); }), "stoi argument out of range");
  EXPECT_EQ(what([] { vx::Stoll(L"9223372036854775808"); }), "stoll argument out of range");
  EXPECT_EQ(what([] { vx::Stoull(L"123456789012345678901"); }), "stoull argument out of range");
  EXPECT_EQ(what([] { vx::Substr(L"abc", 4); }), "invalid string position");
  // A position equal to the length is still valid and gives an empty text; one further, 4 for
  // "abc", throws.
  EXPECT_EQ(vx::Substr(L"abc", 3), L"");
}

}  // namespace
