// The command table, the usage pieces every handler shares, and the checked conversions.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "standalone_processor.h"
#include "arrays/command_processor.h"
#include "engine/cmdline.h"
#include "engine/command.h"
#include "engine/constants.h"
#include "engine/convert.h"
#include "engine/usage.h"

std::wstring PadRight(const std::wstring& text, size_t width, wchar_t fill);

namespace {

TEST(CommandTable, HoldsEveryNameOnce) {
  vx::test::StandaloneProcessor processor;
  vx::test::StandaloneProcessor second;  // a second processor registers nothing again
  std::set<int> ids;
  size_t keys = 0;
  for (const auto& [name, entry] : commandTable) {
    if (name.rfind(L"zz", 0) == 0) continue;
    ++keys;
    ids.insert(entry.id);
    EXPECT_TRUE(name == entry.longName || name == entry.shortName);
  }
  EXPECT_EQ(keys, 155u);
  EXPECT_EQ(ids.size(), 79u);
  EXPECT_EQ(*ids.begin(), 0);
  EXPECT_EQ(*ids.rbegin(), 78);
  EXPECT_EQ(commandTable.at(L"p").id, 0);
  EXPECT_EQ(commandTable.at(L"print").id, 0);
  EXPECT_EQ(commandTable.at(L"h").id, 78);
  EXPECT_EQ(commandTable.at(L"trim").id, 26);
  EXPECT_EQ(commandTable.at(L"squo").description, L"wrap each line in  single quotes");
  EXPECT_EQ(commandTable.count(L"Help") + commandTable.count(L"GL") + commandTable.count(L""), 0u);
}

TEST(CommandTable, UsageBodyIsStoredUnderTheNameAsTyped) {
  vx::test::StandaloneProcessor processor;
  cmdline::parser p;
  vx::SetUsage(p, {L"gl"}, L"get lines\r\nbody");
  EXPECT_EQ(commandTable.at(L"gl").details, L"get lines\r\nbody");
  EXPECT_EQ(commandTable.at(L"getLine").details, L"");
  EXPECT_EQ(p.prog_name, L"vx.gl");
  EXPECT_EQ(p.help_text, BuildHelpFooter(commandTable.at(L"gl")));
  commandTable.at(L"gl").details.clear();
}

TEST(Usage, DividerLines) {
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
  entry.details = L"body";
  EXPECT_EQ(BuildHelpFooter(entry), MakeDividerLine(L"description") + L"\r\nbody\r\n" + site);
}

TEST(Usage, ExampleHeadings) {
  EXPECT_EQ(MakeExampleHeading(1), L"--Example1--:");
  EXPECT_EQ(MakeExampleHeading(2), L"--Example2--:");
  EXPECT_EQ(MakeExampleHeading(10), L"--Example10--:");
}

TEST(Usage, ArrayNames) {
  for (std::wstring name : {L"a", L"_a", L"A_1", L"abc123"}) {
    std::wstring error = L"untouched";
    EXPECT_TRUE(ValidateArrayName(name, error));
    EXPECT_EQ(error, L"untouched");
  }
  for (std::wstring name : {L"1a", L"a-b", L"a.b", L"a b", L"\u00e9", L""}) {
    std::wstring error;
    EXPECT_FALSE(ValidateArrayName(name, error));
    EXPECT_EQ(error, L"invalid arrayName: " + name);
  }
}

TEST(Help, PadRight) {
  EXPECT_EQ(PadRight(L"", 28, L'-'), std::wstring(28, L'-'));
  EXPECT_EQ(PadRight(L"0123456789abcdef", 75, L'-'), L"0123456789abcdef" + std::wstring(59, L'-'));
  EXPECT_EQ(PadRight(L"toolong", 3, L' '), L"toolong");
}

TEST(Convert, SystemTexts) {
  EXPECT_EQ(vx::Stoi(L"  -42abc"), -42);
  EXPECT_EQ(vx::Stoi(L"+7"), 7);
  EXPECT_EQ(vx::Stoi(L"-2147483648"), -2147483647 - 1);
  EXPECT_EQ(vx::Stoll(L"9223372036854775807"), 9223372036854775807LL);
  EXPECT_EQ(vx::Stoull(L"007"), 7u);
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
  EXPECT_EQ(vx::Substr(L"abc", 3), L"");
}

}  // namespace
