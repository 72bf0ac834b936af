/*
 * Steps through matches by repeating one search from a mark: a starting place, and whether an
 * empty match there is barred. Next derives its mark from the match before, so Start must come
 * first; Seek replays a given mark, and Next then goes on from that match. Both rely on Search,
 * which fills the same match object by plain scan or by the engine.
 */
#include "engine/match_walk.h"

#include <memory>

#include "engine/plain_scan.h"

namespace vx {

MatchWalk::MatchWalk(const Pattern& pattern) : pattern(pattern) {}

void MatchWalk::Start(TextIterator from, TextIterator to) {
  first = from;
  last = to;
  started = done = false;
}

bool MatchWalk::Next() {
  if (done) return false;
  const Mark mark = started ? Mark{what[0].second, what.length() == 0} : Mark{first, false};
  started = true;
  done = !Search(mark);
  return !done;
}

void MatchWalk::Seek(const Mark& mark) {
  started = true;
  done = !Search(mark);
}

bool MatchWalk::CountsFromEnd() const {
  const PlainScan* plain = pattern.Plain();
  return plain && plain->RunsOfOneClass();
}

bool MatchWalk::SeekFromEnd(size_t n) {
  const wchar_t* text = std::to_address(first);
  // This is where the search began, not the match: for runs of letters in "ab cd" and n = 1 it is
  // offset 2, the end of "ab".
  const wchar_t* from = pattern.Plain()->NthSearchFromEnd(text, std::to_address(last), n);
  if (!from) return false;
  // The mark the walk from the start would have had: the same match, prefix and all.
  Seek(Mark{first + (from - text), false});
  return !done;
}

bool MatchWalk::Search(const Mark& mark) {
  if (const PlainScan* plain = pattern.Plain()) {
    const wchar_t* text = std::to_address(first);
    const wchar_t *begin = nullptr, *end = nullptr;
    if (!plain->Find(std::to_address(mark.from), std::to_address(last), mark.notInitialNull, begin, end)) return false;
    // The match as the engine records one of a pattern without groups.
    what.set_size(1, mark.from, last);
    what.set_first(first + (begin - text));
    what.set_second(first + (end - text));
  } else {
    auto flags = boost::regex_constants::match_default;
    if (mark.notInitialNull) flags |= boost::regex_constants::match_not_initial_null;
    // Passing first as the base lets lookbehind and word boundaries see the text before mark.from.
    if (!boost::regex_search(mark.from, last, what, static_cast<const Regex&>(pattern), flags, first)) return false;
  }
  what.set_base(first);
  here = mark;
  return true;
}

}  // namespace vx
