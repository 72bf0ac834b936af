// Plain scans stand in for the regex engine: on any pattern and text they must find its matches.
#include <boost/regex.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/match_walk.h"
#include "engine/plain_scan.h"
#include "engine/regex.h"
#include "fuzz_targets.h"

namespace vx::fuzz {

namespace {

using Span = std::pair<ptrdiff_t, ptrdiff_t>;

std::vector<Span> EngineMatches(const std::wstring& text, size_t from, size_t to, const Regex& regex) {
  std::vector<Span> found;
  for (boost::wsregex_iterator it(text.begin() + from, text.begin() + to, regex), end; it != end; ++it)
    found.emplace_back((*it)[0].first - text.begin(), (*it)[0].second - text.begin());
  return found;
}

std::vector<Span> WalkedMatches(const std::wstring& text, size_t from, size_t to, const Pattern& pattern) {
  MatchWalk walk(pattern);
  walk.Start(text.begin() + from, text.begin() + to);
  std::vector<Span> found;
  while (walk.Next()) found.emplace_back(walk.Match()[0].first - text.begin(), walk.Match()[0].second - text.begin());
  return found;
}

}  // namespace

int PlainScan(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first byte: ignore case, and where the searched stretch starts and ends; then the pattern
  // up to the first line feed, then the text (UTF-8, lone surrogates not included).
  const bool ignoreCase = data[0] & 1;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t cut = rest.find('\n');
  if (cut == std::string_view::npos) return 0;
  const std::wstring source = ReadClipboardText(rest.substr(0, cut)), text = ReadClipboardText(rest.substr(cut + 1));
  RegexPtr pattern;
  try {
    pattern = MakeRegex(source, ignoreCase);
  } catch (const boost::regex_error&) {
    return 0;
  }
  if (!pattern->Plain()) return 0;
  const size_t from = text.empty() ? 0 : (data[0] >> 1) % (text.size() + 1);
  const size_t to = text.empty() ? 0 : text.size() - (data[0] >> 4) % (text.size() - from + 1);
  Require(WalkedMatches(text, 0, text.size(), *pattern) == EngineMatches(text, 0, text.size(), *pattern),
          "a plain scan finds the engine's matches");
  Require(WalkedMatches(text, from, to, *pattern) == EngineMatches(text, from, to, *pattern),
          "a plain scan finds the engine's matches within a stretch");
  const wchar_t *first = text.data(), *last = first + text.size();
  Require(pattern->Plain()->MatchesWhole(first, last) == boost::regex_match(text, static_cast<const Regex&>(*pattern)),
          "a plain scan matches a whole text as the engine does");
  return 0;
}

}  // namespace vx::fuzz
