/*
 * Parses the texts that name a kind of string and checks the resulting spec, by its fields and by
 * what its regex finds. ParseType sets the options, parses and hands back the spec with the error
 * text; Finds then searches a subject with the regex the parse left. The first character decides
 * the form: a colon starts a literal (kind 2), a slash a regex (kind 1), and anything else is
 * looked up as a built-in name (kind 0), with or without a leading @.
 */
#include <gtest/gtest.h>

#include "standalone_processor.h"
#include "arrays/command_processor.h"
#include "engine/string_type.h"

namespace {

struct Parsed {
  std::wstring error;
  StringTypeSpec spec;
};

Parsed ParseType(const std::wstring& text, bool ignoreCase = false, int groupCapture = 0) {
  // The processor lives only for this call, while the spec goes on being used after it.
  vx::test::StandaloneProcessor processor;
  Parsed p{L"", StringTypeSpec(ignoreCase, false, groupCapture, false)};
  p.error = p.spec.Parse(text, processor);
  return p;
}

bool Finds(const StringTypeSpec& spec, const std::wstring& subject) {
  // A spec without a regex counts as finding nothing; the null test has to come before the
  // dereference.
  return spec.regex && boost::regex_search(subject, *spec.regex);
}

TEST(StringType, ErrorTexts) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L":", L"no literal string is specified"},
      {L"/abc", L"invalid regex: /abc"},
      {L"", L"unknown builtInRegex: "},
      {L"@", L"unknown builtInRegex: "},
      {L"@nope", L"unknown builtInRegex: nope"},
      {L"nope", L"unknown builtInRegex: nope"},
      {L"!:x", L"unknown builtInRegex: !:x"},  // no negation here
  };
  // The @ is dropped before the lookup, so "@" fails just as the empty text does, and "@nope" is
  // reported as "nope".
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseType(text).error, expected) << text;
}

TEST(StringType, BadPatternGivesTheLibraryTextAlone) {
  auto p = ParseType(L"/(ab/");
  EXPECT_FALSE(p.error.empty());
  // The wording belongs to the regex library, so the test asks only that there is some text and
  // that it lacks the prefix used for an unclosed pattern.
  EXPECT_EQ(p.error.find(L"invalid regex"), std::wstring::npos);
}

TEST(StringType, Literal) {
  auto plain = ParseType(L":xY");
  EXPECT_EQ(plain.error, L"");
  EXPECT_EQ(plain.spec.kind, 2);
  EXPECT_EQ(plain.spec.literal, L"xY");
  // Ignoring case is done by storing the literal in upper case. Only the first colon is a marker,
  // so "::" stands for a literal colon.
  EXPECT_EQ(ParseType(L":xY", true).spec.literal, L"XY");
  EXPECT_EQ(ParseType(L"::", false).spec.literal, L":");
}

TEST(StringType, RegexCaseAndMode) {
  struct Case {
    const wchar_t* text;
    bool ignoreCase;
    bool findsUpper;
  } cases[] = {
      {L"/ab/", false, false}, {L"/ab/", true, true}, {L"/ab/i", false, true}, {L"/ab/xmi", false, true}};
  for (const auto& c : cases) {
    auto p = ParseType(c.text, c.ignoreCase, 3);
    ASSERT_EQ(p.error, L"") << c.text;
    EXPECT_EQ(p.spec.kind, 1);
    EXPECT_EQ(p.spec.groupCapture, 3) << "a user regex keeps its group";
    EXPECT_EQ(Finds(p.spec, L"xABx"), c.findsUpper) << c.text << " i=" << c.ignoreCase;
  }
  // The last slash closes the pattern, so a slash inside needs no escape: "/a/b/" searches for
  // "a/b".
  auto slash = ParseType(L"/a/b/");
  EXPECT_TRUE(Finds(slash.spec, L"a/b"));
  EXPECT_FALSE(Finds(slash.spec, L"ab"));
}

TEST(StringType, BuiltInByNameWithOrWithoutAt) {
  for (const wchar_t* text : {L"pw", L"@pw"}) {
    auto p = ParseType(text, false, 2);
    ASSERT_EQ(p.error, L"");
    EXPECT_EQ(p.spec.kind, 0);
    EXPECT_EQ(p.spec.groupCapture, 0) << "a built-in has no groups to choose";
    EXPECT_TRUE(Finds(p.spec, L"  abc "));
  }
  EXPECT_FALSE(Finds(ParseType(L"a").spec, L"ABC"));
  EXPECT_TRUE(Finds(ParseType(L"a", true).spec, L"ABC"));
}

TEST(StringType, ZeroClearsEverything) {
  StringTypeSpec spec(true, true, 4, true);
  // Flags, group and literal all start out set, so that a field left uncleared would show.
  spec.literal = L"x";
  ZeroStringTypeSpec(spec);
  EXPECT_FALSE(spec.ignoreCase || spec.wholeWord || spec.include);
  EXPECT_EQ(spec.groupCapture, 0);
  EXPECT_EQ(spec.kind, 0);
  EXPECT_TRUE(spec.literal.empty());
  EXPECT_EQ(spec.regex, nullptr);
}

}  // namespace
