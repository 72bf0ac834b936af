// Sort keys: numbers read strictly from the start of a line, and text order by UTF-16 code units.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "commands/lines/sort_keys.h"

namespace {

TEST(Lines2SortKeys, DecimalReadsTheLeadingNumber) {
  struct Case {
    const wchar_t* line;
    double value;
  } cases[] = {
      {L"2.5", 2.5},       {L"-1e3", -1000},   {L"+1.5e1", 15},     {L"-.5", -0.5},   {L"3.", 3},
      {L" \t7", 7},        {L"12abc", 12},     {L"1e", 1},          {L"1e+", 1},      {L"2E-2x", 0.02},
      {L"0x1p3", 0},       {L"1.5.5", 1.5},    {L"4.9e-324", 4.9e-324}, {L"-0", 0},   {L"007", 7},
      {L"1,5", 1},
  };
  for (const auto& c : cases) {
    auto key = vx::ReadDecimalKey(c.line);
    ASSERT_TRUE(key.has_value()) << c.line;
    EXPECT_DOUBLE_EQ(*key, c.value) << c.line;
  }
}

TEST(Lines2SortKeys, DecimalRefusesWordsAndOverflow) {
  for (const wchar_t* line : {L"", L"   ", L"abc", L"nan", L"nancy", L"NAN", L"inf", L"-inf", L"information",
                              L"Infinity", L".", L"-", L"+", L"+-1", L"e5", L".e5", L"1e999", L"-1e999",
                              L"1e-999", L"\x0661"}) {
    EXPECT_FALSE(vx::ReadDecimalKey(line).has_value()) << line;
  }
}

TEST(Lines2SortKeys, DecimalKeysAreAlwaysFinite) {
  // A sort comparator over these keys is a strict weak order only without NaN.
  for (const wchar_t* line : {L"1e308", L"-1.7976931348623157e308", L"9" L"99999999999999999999999999"}) {
    auto key = vx::ReadDecimalKey(line);
    ASSERT_TRUE(key.has_value()) << line;
    EXPECT_TRUE(std::isfinite(*key)) << line;
  }
}

TEST(Lines2SortKeys, IntegerReadsSignedDigits) {
  EXPECT_EQ(vx::ReadIntegerKey(L" +7"), 7);
  EXPECT_EQ(vx::ReadIntegerKey(L"3.9"), 3);
  EXPECT_EQ(vx::ReadIntegerKey(L"1e3"), 1);
  EXPECT_EQ(vx::ReadIntegerKey(L"-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(vx::ReadIntegerKey(L"9223372036854775807x"), std::numeric_limits<int64_t>::max());
  for (const wchar_t* line : {L"", L" ", L"x1", L"+", L"9223372036854775808", L"-9223372036854775809"}) {
    EXPECT_FALSE(vx::ReadIntegerKey(line).has_value()) << line;
  }
}

TEST(Lines2SortKeys, TextOrderIsUtf16CodeUnits) {
  EXPECT_TRUE(vx::Utf16Less(L"B", L"a"));
  EXPECT_TRUE(vx::Utf16Less(L"10", L"9"));
  EXPECT_TRUE(vx::Utf16Less(L"", L"a"));
  EXPECT_TRUE(vx::Utf16Less(L"ab", L"abc"));
  EXPECT_FALSE(vx::Utf16Less(L"abc", L"abc"));
  // U+1F600 is the pair D83D DE00: below U+FF01, above U+D7FF.
  EXPECT_TRUE(vx::Utf16Less(L"\U0001F600", L"\xFF01"));
  EXPECT_TRUE(vx::Utf16Less(L"\xD7FF", L"\U0001F600"));
  EXPECT_TRUE(vx::Utf16Less(L"\U0001F600", L"\U0001F601"));
  EXPECT_FALSE(vx::Utf16Less(L"\xFF01", L"\U0001F600"));
}

TEST(Lines2SortKeys, TextSortIsTheStableSortByUtf16Units) {
  // Lines that share beginnings, empty lines, NUL, lone surrogates, characters on both sides of
  // the surrogates, above U+FFFF and beyond Unicode: the orders where code points and UTF-16 differ.
  const wchar_t alphabet[] = {L'\0', L'a', L'b', L'\uD7FF', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0xDBFF),
                              static_cast<wchar_t>(0xDC00), L'\uE000', L'\uFFFF', L'\U00010000', L'\U000103FF',
                              L'\U00010400', L'\U0010FFFF', static_cast<wchar_t>(0x110000),
                              static_cast<wchar_t>(0x7FFFFFFF)};
  std::mt19937 random(17);
  std::uniform_int_distribution<size_t> length(0, 5), pick(0, std::size(alphabet) - 1), count(0, 60);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::wstring> texts;
    for (size_t n = count(random); n > 0; --n) {
      std::wstring line;
      for (size_t k = length(random); k > 0; --k) line += alphabet[pick(random)];
      texts.push_back(line);
    }
    std::vector<std::wstring_view> sorted(texts.begin(), texts.end()), expected = sorted;
    std::stable_sort(expected.begin(), expected.end(), vx::Utf16Less);
    vx::SortByUtf16(sorted);
    ASSERT_EQ(sorted.size(), expected.size());
    for (size_t i = 0; i < sorted.size(); ++i) {
      // The same line from the same place: equal lines keep their text order.
      ASSERT_EQ(sorted[i].data(), expected[i].data()) << "round " << round << " line " << i;
    }
  }
}

// Many lines that begin alike for dozens of characters (indentation, the same words), in groups
// large enough to be ordered by keys round after round, with the same awkward characters.
TEST(Lines2SortKeys, LinesThatBeginAlikeSortAsTheStableSort) {
  const wchar_t alphabet[] = {L'\0', L' ', L'\t', L'a', L'b', static_cast<wchar_t>(0xD800), L'\uE000',
                              L'\U00010000', static_cast<wchar_t>(0x110000)};
  const std::wstring starts[] = {L"", L"        ", L"\t\t", L"        if (a", L"        if (a.b == ", std::wstring(40, L' ')};
  std::mt19937 random(23);
  std::uniform_int_distribution<size_t> length(0, 14), pick(0, std::size(alphabet) - 1), start(0, std::size(starts) - 1);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::wstring> texts(2000);
    for (std::wstring& line : texts) {
      line = starts[start(random)];
      for (size_t k = length(random); k > 0; --k) line += alphabet[pick(random) % (round % 2 ? 3 : std::size(alphabet))];
    }
    std::vector<std::wstring_view> sorted(texts.begin(), texts.end()), expected = sorted;
    std::stable_sort(expected.begin(), expected.end(), vx::Utf16Less);
    vx::SortByUtf16(sorted);
    for (size_t i = 0; i < sorted.size(); ++i) {
      ASSERT_EQ(sorted[i].data(), expected[i].data()) << "round " << round << " line " << i;
    }
  }
}

}  // namespace
