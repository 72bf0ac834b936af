// Plain scans stand in for the regex engine only where they find exactly its matches: every pattern
// here is walked over random texts both ways, and the matches must be the same.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/builtin_regex.h"
#include "engine/match_walk.h"
#include "engine/plain_scan.h"
#include "engine/regex.h"
#include "engine/text.h"

namespace {

// A match as the commands and templates see it: its groups, and the prefix and suffix the engine
// records around it.
struct Found {
  std::vector<std::tuple<long, long, bool>> parts;  // first, second, matched: groups, prefix, suffix
  bool operator==(const Found&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Found& f) {
  for (const auto& [first, second, matched] : f.parts) out << "[" << first << "," << second << (matched ? "]" : ")");
  return out;
}

Found Record(const std::wstring& text, const vx::RegexMatchResults& m) {
  Found found;
  auto add = [&](const auto& sub) {
    found.parts.emplace_back(sub.first - text.begin(), sub.second - text.begin(), sub.matched);
  };
  for (size_t i = 0; i < m.size(); ++i) add(m[int(i)]);
  add(m.prefix());
  add(m.suffix());
  return found;
}

// The engine's own iterator, as the commands walked matches before plain scans.
std::vector<Found> EngineMatches(const std::wstring& text, size_t from, size_t to, const vx::Regex& regex) {
  std::vector<Found> found;
  for (boost::wsregex_iterator it(text.begin() + from, text.begin() + to, regex), end; it != end; ++it) {
    found.push_back(Record(text, *it));
  }
  return found;
}

std::vector<Found> WalkedMatches(const std::wstring& text, size_t from, size_t to, const vx::Pattern& pattern) {
  vx::MatchWalk walk(pattern);
  walk.Start(text.begin() + from, text.begin() + to);
  std::vector<Found> found;
  std::vector<vx::MatchWalk::Mark> marks;
  while (walk.Next()) {
    found.push_back(Record(text, walk.Match()));
    marks.push_back(walk.Here());
  }
  // A mark finds its match again.
  for (size_t i = 0; i < marks.size(); ++i) {
    walk.Seek(marks[i]);
    EXPECT_EQ(Record(text, walk.Match()), found[i]);
  }
  // Counted from the end, read backwards, where the pattern allows it.
  if (walk.CountsFromEnd()) {
    for (size_t n = 1; n <= found.size() + 1; ++n) {
      walk.Start(text.begin() + from, text.begin() + to);
      const bool there = walk.SeekFromEnd(n);
      EXPECT_EQ(there, n <= found.size());
      if (there) {
        EXPECT_EQ(Record(text, walk.Match()), found[found.size() - n]);
      }
    }
  }
  return found;
}

// Characters where classes, digits, spaces and case mapping differ between ASCII and the rest:
// line ends, NUL, Latin-1, signs that fold to ASCII letters (Kelvin, Angstrom, long s, dotted I),
// final sigma, digits of other scripts, wide spaces, characters above U+FFFF and lone surrogates.
const std::wstring kAlphabet =
    L"aAzZkKsS09,;_-.=[]\\ \t\r\n\f\v\u00e9\u00c9\u00df\u00ff\u00b5\u00a0\u00b2\u00bd\u212a\u212b\u017f\u0131"
    L"\u0130\u03a3\u03c3\u03c2\u0663\uff13\uff21\u0967\u4e2d\u3000\u2028\u0085\U0001F600\U00020000\U0001D7CE"
    L"\U00010400\U00010428";

std::wstring RandomText(std::mt19937& random) {
  std::uniform_int_distribution<size_t> length(0, 40), pick(0, kAlphabet.size() + 5);
  std::uniform_int_distribution<uint32_t> any(0, 0x10FFFF);
  std::wstring text;
  for (size_t n = length(random); n > 0; --n) {
    size_t i = pick(random);
    if (i < kAlphabet.size()) text += kAlphabet[i];
    else if (i == kAlphabet.size()) text += L"\r\n";
    else if (i == kAlphabet.size() + 1) text += L'\0';
    else text += static_cast<wchar_t>(any(random));  // any code point, surrogates included
  }
  return text;
}

void CompareWithEngine(const std::wstring& source, bool ignoreCase, std::mt19937& random) {
  const vx::RegexPtr pattern = vx::MakeRegex(source, ignoreCase);
  const vx::Regex& engine = *pattern;
  for (int round = 0; round < 300; ++round) {
    const std::wstring text = RandomText(random);
    const std::string where = vx::ToUtf8(source) + (ignoreCase ? " /i" : "") + " on round " + std::to_string(round);
    ASSERT_EQ(WalkedMatches(text, 0, text.size(), *pattern), EngineMatches(text, 0, text.size(), engine)) << where;
    // A stretch inside the text: searches must not look outside it.
    std::uniform_int_distribution<size_t> cut(0, text.size());
    size_t a = cut(random), b = cut(random);
    if (a > b) std::swap(a, b);
    ASSERT_EQ(WalkedMatches(text, a, b, *pattern), EngineMatches(text, a, b, engine)) << where << " stretch";
    if (const vx::PlainScan* plain = pattern->Plain()) {
      const wchar_t *first = text.data(), *last = first + text.size(), *begin, *end;
      ASSERT_EQ(plain->Find(first, last, false, begin, end), boost::regex_search(text, engine)) << where;
      ASSERT_EQ(plain->MatchesWhole(first, last), boost::regex_match(text, engine)) << where;
    }
  }
}

const std::vector<std::wstring> kScanned = {
    L"[^,]+", L"[0-9]+", L"\\d+", L"\\w+", L"\\s+", L"\\D+", L"\\W*", L"[a-z]+", L"[^k]+", L"k+", L"K*",
    L"\u00df+", L"\u03c3+", L"[A-Z_]+", L"[\\x{80}-\\x{10FFFF}]+", L".+", L".", L"[^\\s,]*", L"[\\d,]+",
    L"[!-/:-@[-`{-~]+", L"type==7", L"ab", L"a\\.b", L"K", L"[0-9][0-9]", L"\\x{212A}", L"\\d", L"s\\d",
    L"\u4e2d", L"[\u00e9\u00c9]+", L"\\x{10400}+", L"\\,+", L"[\\]]+",
};

// Forms a plain scan must leave to the engine: alternatives, groups, counted repeats, assertions,
// named classes, a "]" first in a set, lazy repeats, anchors, a repeat inside a run.
const std::vector<std::wstring> kLeftToTheEngine = {
    L"a|b", L"(a)+", L"a{2}", L"\\<a", L"[[:alpha:]]+", L"[]a]+", L"a+?", L"^a", L"a$", L"\\bx", L"", L"ab+",
    L"a++", L"\\'", L"[a\\b]+", L"\\Qa\\E",
};

TEST(PlainScan, TakesTheSimpleFormsOnly) {
  for (const std::wstring& source : kScanned) {
    for (bool ignoreCase : {false, true}) {
      EXPECT_NE(vx::MakeRegex(source, ignoreCase)->Plain(), nullptr) << vx::ToUtf8(source);
    }
  }
  for (const std::wstring& source : kLeftToTheEngine) {
    EXPECT_EQ(vx::PlainScan::For(source, false), nullptr) << vx::ToUtf8(source);
  }
}

TEST(PlainScan, FindsWhatTheEngineFindsOnRandomTexts) {
  std::mt19937 random(20240611);
  for (const std::wstring& source : kScanned) {
    for (bool ignoreCase : {false, true}) CompareWithEngine(source, ignoreCase, random);
  }
}

TEST(PlainScan, BuiltInPatternsFindWhatTheEngineFinds) {
  std::mt19937 random(7);
  for (const auto& [name, source] : BuiltInRegexList()) {
    for (bool ignoreCase : {false, true}) CompareWithEngine(source, ignoreCase, random);
  }
}

// A pattern's length is what it costs the engine to compile; a fixed run is prepared one class for
// each distinct element, and a run beyond a few dozen elements is left to the engine.
TEST(PlainScan, LongRunsAreLeftToTheEngine) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> letter(0, 25);
  std::wstring longRun;
  for (int i = 0; i < 120'000; ++i) longRun += static_cast<wchar_t>(L'a' + letter(random));
  const std::wstring justOver(vx::PlainScan::kMaxRun + 1, L'k');
  for (bool ignoreCase : {false, true}) {
    EXPECT_EQ(vx::PlainScan::For(justOver, true), nullptr);
    EXPECT_EQ(vx::PlainScan::For(std::wstring(40, L'k') + L"\\d", false), nullptr);
    // Plain characters under no ignore case are found as text, however many.
    EXPECT_EQ(vx::PlainScan::For(longRun, ignoreCase) != nullptr, !ignoreCase);
    const vx::RegexPtr pattern = vx::MakeRegex(longRun, ignoreCase);
    std::wstring text = L"x" + longRun.substr(0, 60'000) + L"\r\n";
    for (wchar_t& c : text) c = vx::ToUpper(c);
    text += L"zz" + longRun + L"y";
    EXPECT_EQ(WalkedMatches(text, 0, text.size(), *pattern), EngineMatches(text, 0, text.size(), *pattern));
    CompareWithEngine(justOver, ignoreCase, random);
  }
}

TEST(PlainScan, EnginePatternsWalkAsTheIteratorDoes) {
  // The walk keeps to the iterator's rules where no plain scan serves, empty matches included.
  std::mt19937 random(3);
  for (const wchar_t* source : {L"a|b", L"(a)?", L"\\b", L"x*|\\d+", L"(?=\\d)"}) {
    CompareWithEngine(source, false, random);
  }
}

}  // namespace
