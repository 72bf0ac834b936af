/*
 * Parses an operation word into a COperation and applies it to a text in place. A word has to
 * match exactly; otherwise Parse returns false, sets errorText and leaves the code alone.
 */
#include <gtest/gtest.h>

#include "engine/operation.h"

namespace {

struct OperationCase {
  const wchar_t* word;
  const wchar_t* input;
  const wchar_t* output;
};

TEST(Operation, AppliesEachWord) {
  // Quoting escapes backslashes and the quote it adds itself, not the other kind: quo leaves the
  // one in "it's" alone, squo puts a backslash before it.
  const OperationCase cases[] = {
      {L"up", L"abc-1 \x00e9z", L"ABC-1 \x00e9Z"},  // only ASCII letters have case
      {L"low", L"ABC-1 Z", L"abc-1 z"},
      {L"trim", L" \t a b \t ", L"a b"},
      {L"trim", L" \t \t", L""},
      {L"rtrim", L"  a  ", L"  a"},
      {L"ltrim", L"  a  ", L"a  "},
      {L"quo", L"a\\\"b", L"\"a\\\\\\\"b\""},
      {L"quo", L"it's", L"\"it's\""},
      {L"quo", L"", L"\"\""},
      {L"squo", L"it's \"x\"", L"'it\\'s \"x\"'"},
      {L"squo", L"\\", L"'\\\\'"},
  };
  for (const auto& c : cases) {
    COperation op;
    ASSERT_TRUE(op.Parse(c.word)) << c.word;
    std::wstring text = c.input;
    op.Apply(text);
    EXPECT_EQ(text, c.output) << c.word << " of " << testing::PrintToString(std::wstring(c.input));
  }
}

TEST(Operation, RejectsWordsThatAreNotExact) {
  for (const wchar_t* word : {L"Up", L"UP", L" up", L"", L"quote", L"u"}) {
    COperation op;
    // Set beforehand so that a Parse that overwrites the code on failure is noticed.
    op.code = Squo;
    EXPECT_FALSE(op.Parse(word));
    EXPECT_EQ(op.errorText, std::wstring(L"unknown operation: ") + word);
    EXPECT_EQ(op.code, Squo) << "code must stay as it was";
  }
}

TEST(Operation, HelpText) { EXPECT_EQ(operationHelp, L"operation: up, low, trim, ltrim, rtrim, quo, squo"); }

TEST(Operation, DropTrailingCarriageReturnRemovesOne) {
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"ab\r", L"ab"}, {L"ab\r\r", L"ab\r"}, {L"ab", L"ab"}, {L"", L""}, {L"\r", L""}};
  // The pair is copied because the call changes its argument and the table is const.
  for (auto [in, out] : cases) {
    DropTrailingCarriageReturn(in);
    EXPECT_EQ(in, out);
  }
}

}  // namespace
