// The option parser: messages, values, positionals and the usage layout.
#include <gtest/gtest.h>

#include "engine/cmdline.h"

namespace {

// Plain copies of what one parse left behind, so that a test can check them after the parser
// itself is gone.
struct Parsed {
  bool ok;
  std::wstring error;
  std::wstring lineFilter;
  bool trimResult;
  bool i, w;
  int group;
  std::vector<std::wstring> rest;
};

// Declares one fixed set of options on a fresh parser for each call. The values are read back even
// when parse() failed, which is what lets a test look at the options set around an error.
Parsed Parse(std::vector<std::wstring> args) {
  cmdline::parser p;
  p.add(L"lineFilter", L'l', L"line filter", L"");
  p.add(L"trimResult", L't', L"trim the result", true);
  p.add(L"groupCapture", L'g', L"group", 0);
  p.add(L"ignoreCase", L'i', L"ignore case");
  p.add(L"wholeLine", L'w', L"whole line");
  p.add(L"help", L'h', L"print this message");
  // The parser takes the first token as the program's name, so one is put in front; without it the
  // first argument under test would be used up as that name.
  args.insert(args.begin(), L"gl");
  Parsed r;
  r.ok = p.parse(args);
  r.error = p.error();
  r.lineFilter = p.get<std::wstring>(L"lineFilter");
  r.trimResult = p.get<bool>(L"trimResult");
  r.group = p.get<int>(L"groupCapture");
  r.i = p.exist(L"ignoreCase");
  r.w = p.exist(L"wholeLine");
  for (size_t n = 0; n < p.rest().size(); ++n) r.rest.push_back(p.rest_at(n));
  return r;
}

TEST(Parser, ValuesAndFlags) {
  // The name ends at the first "=", so the value here is "a=b" and keeps its own "=".
  EXPECT_EQ(Parse({L"--lineFilter=a=b"}).lineFilter, L"a=b");
  EXPECT_EQ(Parse({L"--lineFilter="}).lineFilter, L"");
  // The token after an option that needs a value is that value, even when it begins with a dash.
  EXPECT_EQ(Parse({L"--lineFilter", L"-x"}).lineFilter, L"-x");
  EXPECT_EQ(Parse({L"-l", L"-5"}).lineFilter, L"-5");
  auto iw = Parse({L"-iw"});
  EXPECT_TRUE(iw.ok && iw.i && iw.w);
  // Letters may be run together, and the last of them may take the next token: "-il x" sets i and
  // gives "x" to l.
  auto il = Parse({L"-il", L"x"});
  EXPECT_TRUE(il.ok && il.i);
  EXPECT_EQ(il.lineFilter, L"x");
  EXPECT_FALSE(Parse({L"-t", L"0"}).trimResult);
  EXPECT_TRUE(Parse({L"-t", L"1"}).trimResult);
  EXPECT_EQ(Parse({L"-g", L"-1"}).group, -1);
  EXPECT_EQ(Parse({L"-l", L"a", L"-l", L"b"}).lineFilter, L"b");
}

TEST(Parser, Positionals) {
  // Five tokens give four positionals: a lone "-" is dropped, and one leading "^" is taken off the
  // others. So "^-3" passes "-3" without it being read as an option, "^^x" keeps one "^", and "^"
  // alone gives an empty positional.
  auto r = Parse({L"-", L"^-3", L"^^x", L"plain", L"^"});
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.rest, (std::vector<std::wstring>{L"-3", L"^x", L"plain", L""}));
}

TEST(Parser, Messages) {
  // In "-li x" the letter l is not the last of its run, so it gets no value although a token
  // follows. Messages give the long name even when the letter was typed, and "-z -q" reports only
  // the first fault.
  struct Case {
    std::vector<std::wstring> args;
    std::wstring error;
  } cases[] = {
      {{L"-li", L"x"}, L"option needs value: --lineFilter"},
      {{L"-t"}, L"option needs value: --trimResult"},
      {{L"-t", L"yes"}, L"option value is invalid: --trimResult=yes"},
      {{L"-t", L"2"}, L"option value is invalid: --trimResult=2"},
      {{L"-g", L"2x"}, L"option value is invalid: --groupCapture=2x"},
      {{L"-g", L""}, L"option value is invalid: --groupCapture="},
      {{L"-g", L"99999999999"}, L"option value is invalid: --groupCapture=99999999999"},
      {{L"--help=1"}, L"option value is invalid: --help=1"},
      {{L"-z", L"-q"}, L"undefined short option: -z"},
      {{L"--"}, L"undefined option: --"},
      {{L"--=x"}, L"undefined option: --"},
      {{L"--nothing"}, L"undefined option: --nothing"},
      {{L"--lineFilter"}, L"option needs value: --lineFilter"},
  };
  for (const auto& c : cases) {
    auto r = Parse(c.args);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, c.error);
  }
}

TEST(Parser, ParsingGoesOnAfterAnError) {
  // Two tokens are wrong here: "-z" is unknown and l in "-li" lacks its value. The first message
  // stays, the "x" read between them is kept, and i is still set.
  auto r = Parse({L"-z", L"-l", L"x", L"-li"});
  EXPECT_EQ(r.error, L"undefined short option: -z");
  EXPECT_EQ(r.lineFilter, L"x");
  EXPECT_TRUE(r.i);
}

TEST(Parser, DeclarationFaultsAreThrown) {
  cmdline::parser p;
  p.add(L"a", L'a', L"flag");
  p.add(L"b", L'b', L"valued", L"");
  // The long name alone makes a duplicate; the different letter does not help.
  EXPECT_THROW(p.add(L"a", L'x', L"again"), cmdline::cmdline_error);
  try {
    p.exist(L"none");
    FAIL();
  } catch (const cmdline::cmdline_error& e) {
    EXPECT_EQ(e.msg, L"there is no flag: --none");
    // The text is carried in msg as a wide string, and what() stays empty, so a handler that
    // prints only what() shows nothing.
    EXPECT_STREQ(e.what(), "");
  }
  try {
    // A flag declared without a default has no value to get, whatever type is asked for.
    p.get<std::wstring>(L"a");
    FAIL();
  } catch (const cmdline::cmdline_error& e) {
    EXPECT_EQ(e.msg, L"type mismatch flag 'a'");
  }
  // The type asked for must be the one the default was declared with, here a string.
  EXPECT_THROW(p.get<int>(L"b"), cmdline::cmdline_error);
}

TEST(Parser, AmbiguousLetterStopsAtOnce) {
  cmdline::parser p;
  p.add(L"alpha", L'a', L"x");
  // Sharing a letter is accepted at declaration and only reported by parse(), before "zz" is taken
  // as a positional.
  p.add(L"another", L'a', L"y");
  EXPECT_FALSE(p.parse({L"c", L"zz"}));
  EXPECT_EQ(p.error(), L"short option 'a' is ambiguous");
  EXPECT_TRUE(p.rest().empty());
}

TEST(Parser, NoTokens) {
  cmdline::parser p;
  EXPECT_FALSE(p.parse({}));
  EXPECT_EQ(p.error(), L"argument number must be longer than 0");
}

TEST(Parser, UsageLayout) {
  cmdline::parser p;
  p.prog_name = L"vx.gl";
  p.param_names = {L"[<arrayName>]", L"[<lineFilter>]"};
  p.add(L"lineFilter", L'l', L"line filter", L"");
  p.add(L"trimResult", L't', L"trim the result", true);
  p.add(L"groupCapture", L'g', L"group", 0);
  // A letter of 0 means that there is no short form; the usage puts four blanks where "-x, " would
  // stand, so the long names stay aligned.
  p.add(L"noLetter", 0, L"no letter");
  p.add(L"help", L'h', L"print this message");
  p.help_text = L"FOOTER";
  // Descriptions begin four blanks after the longest name: groupCapture has 12 characters, so
  // names are filled to 16. An empty string default shows as "[=]" and true as "[=1]".
  EXPECT_EQ(p.usage(),
            L"usage: vx.gl [<arrayName>] [<lineFilter>] [-options] ... \r\n"
            L"options:\r\n"
            L"  -l, --lineFilter      line filter (string [=])\r\n"
            L"  -t, --trimResult      trim the result (bool [=1])\r\n"
            L"  -g, --groupCapture    group (int [=0])\r\n"
            L"      --noLetter        no letter\r\n"
            L"  -h, --help            print this message\r\n"
            L"FOOTER\r\n");
}

TEST(Parser, ProgNameFromFirstTokenOnlyWhenEmpty) {
  cmdline::parser p;
  p.parse({L"gl"});
  // With no param_names, the eleventh character is the bracket that opens "[-options]".
  EXPECT_EQ(p.usage().substr(0, 11), L"usage: gl [");
}

}  // namespace
