#pragma once
// What a command's result may cost. Its length is held to the longest text the clipboard takes
// (kMaxResultLength): every handler appends to a ResultBuilder, which ends the command at once, with
// the host's notice as its result, when an append would carry the result past the limit. Commands
// whose result can outgrow their text say so before building it: they reserve its exact length
// (ReserveExactly), or build it with BuildResult, which measures a result that outruns its text
// before building more of it. Apart from that, a run ends as a failed allocation before its result
// and arrays outgrow the memory it can have.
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

// The characters a run may hold; tests may lower it (0 restores the memory-based limit). A command
// that would hold more ends as a failed allocation does, before the resident program is pushed out
// of memory.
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
  // What a pass keeps besides its result is not kept while it is only measured.
  template <class F>
  void Keep(uint64_t, F&&) {}

  uint64_t total = 0;
};

// The result of a command, grown under both limits as it is appended to: the one way a handler
// writes its output, usage or error text.
//
// A command that walks a text can also say how to measure its whole result in a pass of its own
// (typically the same walk into a ResultLength). The builder measures once, when the result grows
// so fast against the part of the text read that it would end past the limit: a result that is far
// too large ends after a small part of it is built, and one that fits is then reserved exactly.
class ResultBuilder {
 public:
  explicit ResultBuilder(std::wstring& result);

  // Inlined: the appends are the inner loop of every command.
  [[gnu::always_inline]] ResultBuilder& Append(std::wstring_view s) {
    if (result.size() + s.size() > ceiling) Grow(s.size());
    result.append(s);
    return *this;
  }
  ResultBuilder& Append(wchar_t c) {
    if (result.size() >= ceiling) Grow(1);
    result.push_back(c);
    return *this;
  }
  // The line, if any, and a line end after it.
  [[gnu::always_inline]] ResultBuilder& AppendLine(std::wstring_view line = {}) {
    if (result.size() + line.size() + 2 > ceiling) Grow(line.size() + 2);
    result.append(line);
    result.push_back(L'\r');
    result.push_back(L'\n');
    return *this;
  }
  ResultBuilder& operator+=(std::wstring_view s) { return Append(s); }
  ResultBuilder& operator+=(wchar_t c) { return Append(c); }
  // What has been built so far.
  std::wstring_view View() const { return result; }
  uint64_t Size() const { return result.size(); }

  // Room for about this many characters at once (never more than the limit), after checking that
  // memory holds them.
  void Reserve(uint64_t chars);
  // For a result known to come to exactly this many characters: ends the command as too large past
  // the limit, else reserves them.
  void ReserveExactly(uint64_t chars);

  // textSize: the length of the text walked; measure: the exact length of the whole result,
  // ending the command when it passes the limit.
  void MeasureWith(uint64_t textSize, std::function<uint64_t()> measure);
  // How far the walk has read the text.
  void Read(uint64_t position) { read = position; }

  // Keeps something besides the result, of about this many characters (an element of the array a
  // command saves): keep() runs when the result is built, not when it is measured.
  template <class F>
  void Keep(uint64_t chars, F&& keep) {
    keep();
    Hold(chars);
  }

 private:
  // Memory the command holds besides the result (array items), in characters.
  void Hold(uint64_t chars) {
    held += chars;
    if (result.capacity() + held > memoryChecked) CheckMemory(result.capacity() + held);
  }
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

// Builds a result by a pass over a text of textSize characters. pass(out) writes the whole result
// through out and says how far it has read the text (out.Read); it is called with the builder, and
// when the result grows far faster than the text is read, once more from within that call with a
// ResultLength, to measure the whole result before more of it is built. So each call of pass starts
// from its own fresh state (its searches, its buffers), and what it keeps besides the result goes
// through out.Keep.
template <class Pass>
void BuildResult(ResultBuilder& out, uint64_t textSize, Pass&& pass) {
  out.MeasureWith(textSize, [&] {
    ResultLength length;
    pass(length);
    return length.total;
  });
  pass(out);
}

}  // namespace vx
