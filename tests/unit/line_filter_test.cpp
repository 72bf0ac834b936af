/*
 * Parses filter texts and checks which lines they select. A filter is a set of line numbers, a ":"
 * literal, a "/regex/" or the name of a built-in regex, and a leading "!" inverts it. Most tests
 * go through Selected, which returns either line numbers or an error text, so one expected string
 * covers both outcomes; the others call Parse directly to see an exception or the filter's fields.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "standalone_processor.h"
#include "arrays/command_processor.h"
#include "engine/line_filter.h"

namespace {


// Which of the given lines (numbered from 1) the filter selects, as a string of line numbers.
std::wstring Selected(const std::wstring& filterText, const std::vector<std::wstring>& lines, bool ignoreCase = false,
                      bool wholeLine = false) {
  vx::test::StandaloneProcessor processor;
  CLineFilter filter(ignoreCase, wholeLine);
  std::wstring error = filter.Parse(filterText, processor);
  // Parse reports a bad filter by a non-empty text; matching is then skipped.
  if (!error.empty()) return L"error: " + error;
  std::wstring out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (filter.Match(lines[i], static_cast<long long>(i + 1))) out += std::to_wstring(i + 1) + L" ";
  }
  return out;
}

const std::vector<std::wstring> kTenLines = {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"j"};

TEST(LineFilter, LineNumberForms) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"3,1-2", L"1 2 4 5 7 8 10 "},
      {L"21", L"1 3 5 7 9 "},
      {L"22", L"2 4 6 8 10 "},
      {L"312", L"1 2 4 5 7 8 10 "},
      {L"11", L"1 2 3 4 5 6 7 8 9 10 "},
      {L"-5", L"1 2 3 4 5 "},
      {L"1-5", L"1 2 3 4 5 "},
      {L"7-", L"7 8 9 10 "},
      {L"2,2-", L"2 4 6 8 10 "},
      {L"4,1,3-", L"1 3 4 5 7 8 9 "},
      {L"3", L""},  // a group with no positions selects nothing
      {L"!21", L"2 4 6 8 10 "},
      {L"!-5", L"6 7 8 9 10 "},
      {L"1-2, 9", L"1 2 9 "},  // after a range the group is unbounded: 9 is line 9
  };
  for (const auto& [filter, expected] : cases) EXPECT_EQ(Selected(filter, kTenLines), expected) << filter;
}


TEST(LineFilter, ZeroGroupSizeIsRejectedInsteadOfDividingByZero) {
  // The error repeats the filter as typed, with its "!".
  for (const wchar_t* filter : {L"0", L"05", L"0,1-3", L"!0"}) {
    EXPECT_EQ(Selected(filter, kTenLines), std::wstring(L"error: invalid line filter: ") + filter);
  }
}

TEST(LineFilter, NumberBeyondIntThrowsOutOfRange) {
  vx::test::StandaloneProcessor processor;
  CLineFilter filter(false, false);
  try {
    // One more than the largest 32-bit int. The failure leaves Parse as an exception, not as a
    // returned error text.
    filter.Parse(L"2147483648,1", processor);
    FAIL() << "expected out_of_range";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "stoi argument out of range");
  }
  // Digits alone are read one at a time and never overflow.
  CLineFilter digits(false, false);
  EXPECT_EQ(digits.Parse(L"21474836480", processor), L"");
}

TEST(LineFilter, ErrorTexts) {
  // Text that fits no other form is looked up as a built-in name, so "-x" ends as an unknown name
  // and not as a bad range.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"!", L"error: invalid line filter: !"},
      {L"/abc", L"error: invalid regex:/abc"},
      {L"!/abc", L"error: invalid regex:/abc"},
      {L"@nope", L"error: unknown builtInRegex: nope"},
      {L"nope", L"error: unknown builtInRegex: nope"},
      {L"-x", L"error: unknown builtInRegex: -x"},
  };
  for (const auto& [filter, expected] : cases) EXPECT_EQ(Selected(filter, kTenLines), expected) << filter;
}

TEST(LineFilter, BadPatternGivesLibraryTextWithoutPrefix) {
  std::wstring got = Selected(L"/[a/", kTenLines);
  ASSERT_EQ(got.rfind(L"error: ", 0), 0u);
  EXPECT_EQ(got.find(L"invalid regex"), std::wstring::npos);
  EXPECT_NE(got.find(L"[a"), std::wstring::npos) << "the library names the pattern";
}

TEST(LineFilter, LiteralRegexAndBuiltIn) {
  const std::vector<std::wstring> lines = {L"abc", L"xABCx", L"", L"a/b", L"12", L"x"};
  struct Case {
    const wchar_t* filter;
    bool ignoreCase, wholeLine;
    const wchar_t* expected;
  } cases[] = {
      {L":abc", false, false, L"1 "},
      {L":abc", true, false, L"1 2 "},
      {L":abc", true, true, L"1 "},
      {L"!:x", false, false, L"1 3 4 5 "},
      {L":", false, false, L"1 2 3 4 5 6 "},
      {L":", false, true, L"3 "},
      {L"/abc/", true, false, L"1 "},  // the command's flag does not reach the /regex/ form
      {L"/abc/mi", false, false, L"1 2 "},
      {L"/a/b/", false, false, L"4 "},
      {L"/\\d+/", false, true, L"5 "},
      {L"/b/", false, true, L""},
      {L"@d", false, false, L"5 "},
      {L"d", false, false, L"5 "},
      {L"@A", true, true, L"1 2 6 "},
      {L"!@A", false, false, L"1 3 4 5 6 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Selected(c.filter, lines, c.ignoreCase, c.wholeLine), c.expected)
        << testing::PrintToString(std::wstring(c.filter)) << " i=" << c.ignoreCase << " w=" << c.wholeLine;
  }
}

TEST(LineFilter, EmptyTextParsesAndSetsNothing) {
  vx::test::StandaloneProcessor processor;
  CLineFilter filter(true, true);
  EXPECT_EQ(filter.Parse(L"", processor), L"");
  // Empty text returns no error, like a good filter; kind 0 and the null regex tell them apart.
  EXPECT_EQ(filter.kind, 0);
  EXPECT_FALSE(filter.negate);
  EXPECT_EQ(filter.regex, nullptr);
}

}  // namespace
