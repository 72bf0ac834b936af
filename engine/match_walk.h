#pragma once
// The matches of a pattern in a stretch of text, one after the other, exactly as the engine's match
// iterator yields them: each search starts where the previous match ended, and after an empty match
// no empty match is taken at the same place. A pattern with a plain scan is walked by the scan.
#include "engine/regex.h"

namespace vx {

class MatchWalk {
 public:
  explicit MatchWalk(const Pattern& pattern);

  // Walks [first, last) from its start; one walk serves any number of stretches.
  void Start(TextIterator first, TextIterator last);
  // Steps to the next match; false when there is none.
  bool Next();
  // The current match, valid until the walk moves on.
  const RegexMatchResults& Match() const { return what; }

  // Where the current match was searched from; Seek makes that match the current one again, so a
  // caller can keep marks instead of copies of matches.
  struct Mark {
    TextIterator from;
    bool notInitialNull = false;
  };
  Mark Here() const { return here; }
  void Seek(const Mark& mark);

  // Whether the matches can be counted from the end of the stretch without walking it from its
  // start: a pattern whose matches are the longest runs of one class.
  bool CountsFromEnd() const;
  // With CountsFromEnd, makes the nth match (n from 1) counted from the end of the stretch the
  // current one; false when there are fewer matches.
  bool SeekFromEnd(size_t n);

 private:
  bool Search(const Mark& mark);

  const Pattern& pattern;
  TextIterator first, last;
  RegexMatchResults what;
  Mark here;
  bool started = false, done = false;
};

}  // namespace vx
