// The lists that hold the strings of arrays: one buffer, views out, and the edits the clipboard
// history makes in place.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/string_list.h"

namespace {

TEST(StringList, KeepsEmptyStringsAndNulCharacters) {
  // The length is spelled out because a constructor given only the pointer would stop at the first
  // NUL and keep just "a".
  const std::wstring withNul(L"a\0b", 3);
  CStringList list;
  for (const std::wstring& s : {std::wstring(), withNul, std::wstring(), std::wstring(L"x")}) list.push_back(s);
  EXPECT_EQ(list, (std::vector<std::wstring>{L"", withNul, L"", L"x"}));
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(list.back(), L"x");
  EXPECT_EQ(std::vector<std::wstring>(list.begin(), list.end()), (std::vector<std::wstring>{L"", withNul, L"", L"x"}));
  // Four strings take indexes 0 to 3, so 4 is the first that must throw.
  EXPECT_THROW(list.at(4), std::out_of_range);
}

TEST(StringList, InsertAndEraseKeepTheOthers) {
  struct Case {
    const char* what;
    size_t insertAt;  // then the first string is erased
    std::vector<std::wstring> expected;
  } cases[] = {
      {"front", 0, {L"a", L"bb", L"", L"ccc"}},
      {"middle", 2, {L"bb", L"new", L"", L"ccc"}},
      {"end", 4, {L"bb", L"", L"ccc", L"new"}},
      {"beyond the end", 9, {L"bb", L"", L"ccc", L"new"}},
  };
  for (const Case& c : cases) {
    CStringList list({L"a", L"bb", L"", L"ccc"});
    // In the "front" case the new string is itself the one erased, which leaves the list as it
    // began. An index past the end appends: 9 in a list of four gives the same result as 4.
    list.insert(c.insertAt, L"new");
    list.erase(0);
    EXPECT_EQ(list, c.expected) << c.what;
  }
}

TEST(StringList, TakesAViewOfItsOwnStrings) {
  CStringList list({L"abc"});
  // The argument points into the list's own storage, so its text has to be copied properly even
  // when that storage moves during the call.
  for (int i = 0; i < 20; ++i) list.push_back(list[list.size() - 1]);  // grows the buffer under the view
  EXPECT_EQ(list.size(), 21u);
  for (std::wstring_view s : list) EXPECT_EQ(s, L"abc");
}

TEST(RowList, RowsOfAnyLengthIncludingNone) {
  CRowList rows({{L"a", L"b"}, {}, {L""}, {L"c"}});
  EXPECT_EQ(rows, (std::vector<std::vector<std::wstring>>{{L"a", L"b"}, {}, {L""}, {L"c"}}));
  EXPECT_EQ(rows.size(), 4u);
  EXPECT_TRUE(rows[1].empty());
  EXPECT_EQ(rows[2].size(), 1u);
  EXPECT_EQ(rows.at(3).at(0), L"c");
  // Index 2 would fall within the four cells held in all, so this throws only if the bound is the
  // row's own two cells.
  EXPECT_THROW(rows.at(0).at(2), std::out_of_range);
  rows.AddRow();
  rows.AddCell(L"d");
  rows.AddCell(L"e");
  EXPECT_EQ(rows[4], (std::vector<std::wstring>{L"d", L"e"}));
  // The first four rows give 2 + 0 + 1 + 1 cells, and the added row gives two more.
  EXPECT_EQ(rows.Cells().size(), 6u);
}

}  // namespace
