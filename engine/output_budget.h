#pragma once
// What a command's result may cost. Its length is held to the longest text the clipboard takes
// (kMaxResultLength): a command whose result would be longer ends at once, with the host's notice
// as its result, instead of building the result first. Commands check sizes they know in advance
// with CheckResultFits; ResultBuilder checks as a result grows when they cannot. Apart from that, a
// run ends as a failed allocation before its result and arrays outgrow the memory it can have.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/limits.h"

namespace vx {

// Ends a command whose result would pass the limit; DispatchCommand makes the notice its result.
// It is no std::exception, so that no handler's catch of library errors can take it.
struct ResultTooLarge {};

inline void CheckResultFits(uint64_t chars) {
  if (chars > kMaxResultLength) throw ResultTooLarge{};
}

// Room for a result of at most this many characters (never more than the limit), after checking
// that memory holds them.
void ReserveAtMost(std::wstring& result, uint64_t chars);
// For a result known to come to exactly this many characters: ends the command as too large past
// the limit, else reserves them.
void ReserveExactly(std::wstring& result, uint64_t chars);

// Throws std::bad_alloc when `chars` characters cannot be held in memory: the command then ends as
// a failed allocation does, before the resident program is pushed out of memory.
void CheckMemoryFits(uint64_t chars);
// The characters a run may hold; tests may lower it (0 restores the memory-based limit).
uint64_t MemoryLimit();
void SetMemoryLimitForTests(uint64_t chars);

// Adds up the length of a result that is not built (the sink of a measuring pass), ending the
// command as soon as the sum passes the limit.
class ResultLength {
 public:
  void Append(std::wstring_view s) { Add(s.size()); }
  void Add(uint64_t chars) {
    total += chars;
    CheckResultFits(total);
  }
  void Read(uint64_t) {}

  uint64_t total = 0;
};

// A result that cannot be sized in advance, grown under both limits as it is appended to.
//
// A command that walks a text can also say how to measure its whole result in a pass of its own
// (typically the same walk into a ResultLength). The builder measures once, when the result grows
// so fast against the part of the text read that it would end past the limit: a result that is far
// too large ends after a small part of it is built, and one that fits is then reserved exactly.
class ResultBuilder {
 public:
  explicit ResultBuilder(std::wstring& result) : result(result) {}

  // textSize: the length of the text walked; measure: the exact length of the whole result,
  // ending the command when it passes the limit.
  void MeasureWith(uint64_t textSize, std::function<uint64_t()> measure);
  // How far the walk has read the text.
  void Read(uint64_t position) { read = position; }

  // Room for about this many characters at once (never more than the limit).
  void Reserve(uint64_t chars);
  void Append(std::wstring_view s) {
    if (result.size() + s.size() > ceiling) Grow(s.size());
    result.append(s);
  }
  // Memory the command holds besides the result (array items), in characters.
  void Hold(uint64_t chars);

 private:
  void Grow(uint64_t more);
  bool OutrunsTheText(uint64_t need) const;
  void CheckMemory(uint64_t total);

  std::wstring& result;
  uint64_t ceiling = 0;  // appends up to this size need no check: the capacity, at most the limit
  uint64_t textSize = 0;
  uint64_t read = 0;
  std::function<uint64_t()> measure;
  uint64_t held = 0;
  uint64_t memoryChecked = 0;
};

}  // namespace vx
