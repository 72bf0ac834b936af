#pragma once
// The walk over the hits of a string type in a stretch of text: every match of an expression, or
// every accepted find of a literal. Hits never overlap and come in text order.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/keyword_template.h"
#include "engine/match_walk.h"
#include "engine/string_type.h"
#include "engine/text.h"

namespace vx::strings {

// True when the stretch [position, position + length) of text stands as a whole word: it is not
// glued to a word character on either side by a word character of its own.
bool IsWholeWordHit(std::wstring_view text, size_t position, size_t length);

struct Hit {
  static constexpr size_t kNoPosition = static_cast<size_t>(-1);

  size_t position = kNoPosition;  // in the whole text; kNoPosition for a group that took no part
  size_t length = 0;
  std::wstring_view text;
  const RegexMatchResults* match = nullptr;  // the match of an expression kind; null for a literal

  bool Exists() const { return position != kNoPosition; }
  // How far into the text the walk has read: the end of the whole match, which a look-ahead group
  // can lie beyond or before.
  size_t ReadTo(const std::wstring& text) const {
    return match ? static_cast<size_t>((*match)[0].second - text.cbegin()) : position + length;
  }
};

// Walks the hits of spec in text[begin, end), searched as if that stretch were the whole text.
// onHit(const Hit&) is called for each hit; a literal find that fails the whole-word test is no
// hit and is skipped. Before each hit, out (the result the hits go to: a ResultBuilder or a
// ResultLength) is told how far the walk has read.
template <class Out, class OnHit>
void WalkHits(const std::wstring& text, size_t begin, size_t end, const StringTypeSpec& spec, Out& out,
              OnHit&& onHit) {
  if (spec.kind == 2) {
    const std::wstring_view unit(text.data() + begin, end - begin);
    std::wstring upper;
    std::wstring_view haystack = unit;
    if (spec.ignoreCase) {
      upper.assign(unit);
      vx::ToUpper(upper);
      haystack = upper;
    }
    const std::wstring& literal = spec.literal;
    size_t from = 0;
    while (true) {
      const size_t found = haystack.find(literal, from);
      if (found == std::wstring_view::npos) return;
      if (spec.wholeWord && !IsWholeWordHit(unit, found, literal.size())) {
        from = found + 1;
        continue;
      }
      Hit hit;
      hit.position = begin + found;
      hit.length = literal.size();
      hit.text = unit.substr(found, literal.size());
      out.Read(hit.ReadTo(text));
      onHit(static_cast<const Hit&>(hit));
      from = found + literal.size();
    }
  }
  // A built-in name always stands for its whole match.
  const int group = spec.kind == 0 ? 0 : spec.groupCapture;
  const auto first = text.cbegin() + static_cast<std::ptrdiff_t>(begin);
  const auto last = text.cbegin() + static_cast<std::ptrdiff_t>(end);
  MatchWalk walk(*spec.regex);
  walk.Start(first, last);
  while (walk.Next()) {
    const RegexMatchResults& match = walk.Match();
    Hit hit;
    hit.match = &match;
    if (static_cast<size_t>(group) < match.size() && match[group].matched) {
      hit.position = static_cast<size_t>(match[group].first - text.cbegin());
      hit.length = static_cast<size_t>(match[group].length());
      hit.text = std::wstring_view(text.data() + hit.position, hit.length);
    }
    out.Read(hit.ReadTo(text));
    onHit(static_cast<const Hit&>(hit));
  }
}

enum class Selection { Every, Odd, Even };

// Whether hit number n (from 1) is one the selection acts on.
constexpr bool Selects(Selection selection, unsigned long long n) {
  return selection == Selection::Every || (selection == Selection::Odd) == (n % 2 == 1);
}

}  // namespace vx::strings
