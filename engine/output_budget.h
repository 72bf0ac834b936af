#pragma once
// What a command's result may cost. Its length is held to the longest text the clipboard takes
// (kMaxResultLength): every handler appends to a ResultBuilder, which gives the result up when an
// append would carry it past the limit, and the command ends with the host's notice. Commands
// whose result can outgrow their text say so before building it: they reserve its exact length
// (ReserveExactly), or build it with BuildResult, which measures a result that outruns its text
// before building more of it. Apart from that, a run ends as a failed allocation before its result
// and arrays outgrow the memory it can have.
//
// The limit ends the result, not what the user asked the command to keep: a command that saves an
// array makes it through the builder (NewArray) and fills it through Keep, and when its result
// passes the limit it runs on to its end and saves the array, with the result no longer built. A
// command that keeps nothing ends at once. An array is given up only when it would itself pass
// kMaxArrayLength, or the memory the run may hold.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/limits.h"
#include "engine/vorn_array.h"

namespace vx {

// Ends a command whose result would pass the limit and that keeps no array; DispatchCommand makes
// the notice its result. It is no std::exception, so that no handler's catch of library errors can
// take it.
struct ResultTooLarge {};
// Ends a command whose result passed the limit and whose array would pass what a run may hold: the
// notice says that the array was not saved, and an earlier array of its name stays.
struct ArrayTooLarge {};

inline void CheckResultFits(uint64_t chars) {
  if (chars > kMaxResultLength) throw ResultTooLarge{};
}

inline void CheckArrayFits(uint64_t chars) {
  if (chars > kMaxArrayLength) throw ArrayTooLarge{};
}

// The characters a run may hold; tests may lower it (0 restores the memory-based limit). A command
// that would hold more ends as a failed allocation does, before the resident program is pushed out
// of memory.
uint64_t MemoryLimit();
void SetMemoryLimitForTests(uint64_t chars);

// The size of the array a command keeps: its strings (the items of a oneDim array, the cells of a
// twoDim one), their characters, and its rows.
struct ArraySize {
  uint64_t strings = 0;
  uint64_t chars = 0;
  uint64_t rows = 0;

  // Ends the command once the array's characters would pass kMaxArrayLength.
  void AddString(uint64_t length) {
    ++strings;
    chars += length;
    CheckArrayFits(chars);
  }
  void AddRow() { ++rows; }
  // In characters: the strings' own and what each string and row costs the array besides them.
  uint64_t Held() const { return chars + CStringList::kCharsPerString * (strings + rows); }
  // What saving the array holds beside it until the save is written, in characters: its stored
  // form (two bytes a character, a count of eight bytes for each string and of twelve for each row)
  // and SQLite's copy of that form, which it makes whole to write the row.
  uint64_t Saving() const { return 2 * (2 * chars + 8 * strings + 12 * rows) / sizeof(wchar_t); }
};

// Adds up the length of a result that is not built (the sink of a measuring pass), and the size of
// the array the pass would keep. Without an array it ends the command as soon as the sum passes
// the limit; with one it measures on, since the command runs to its end for its array, and ends it
// only where the array passes its own bound.
class ResultLength {
 public:
  explicit ResultLength(bool keepsArray = false) : keepsArray(keepsArray) {}
  void Append(std::wstring_view s) { Add(s.size()); }
  void Add(uint64_t chars) {
    total += chars;
    if (!keepsArray) CheckResultFits(total);
  }
  void Read(uint64_t) {}
  // What a pass keeps is counted, not kept, while it is only measured.
  void Keep(std::wstring_view element) { kept.AddString(element.size()); }
  void KeepRow() { kept.AddRow(); }

  uint64_t total = 0;
  ArraySize kept;

 private:
  bool keepsArray;
};

// The result of a command, grown under both limits as it is appended to: the one way a handler
// writes its output, usage or error text, and the one way it makes the array it saves.
//
// A command that walks a text can also say how to measure its whole result in a pass of its own
// (typically the same walk into a ResultLength). The builder measures once, when the result grows
// so fast against the part of the text read that it would end past the limit: a result that is far
// too large ends after a small part of it is built, and one that fits is then reserved exactly, its
// array too.
class ResultBuilder {
 public:
  explicit ResultBuilder(std::wstring& result);

  // Inlined: the appends are the inner loop of every command. Once the result is given up, an
  // append only returns.
  [[gnu::always_inline]] ResultBuilder& Append(std::wstring_view s) {
    if (result.size() + s.size() > ceiling && !Grow(s.size())) return *this;
    result.append(s);
    return *this;
  }
  ResultBuilder& Append(wchar_t c) {
    if (result.size() >= ceiling && !Grow(1)) return *this;
    result.push_back(c);
    return *this;
  }
  // The line, if any, and a line end after it.
  [[gnu::always_inline]] ResultBuilder& AppendLine(std::wstring_view line = {}) {
    if (result.size() + line.size() + 2 > ceiling && !Grow(line.size() + 2)) return *this;
    result.append(line);
    result.push_back(L'\r');
    result.push_back(L'\n');
    return *this;
  }
  ResultBuilder& operator+=(std::wstring_view s) { return Append(s); }
  ResultBuilder& operator+=(wchar_t c) { return Append(c); }
  // What has been built so far: nothing once the result is given up.
  std::wstring_view View() const { return result; }
  uint64_t Size() const { return result.size(); }
  // The result passed the limit and was given up: the command's result is the notice.
  bool TooLarge() const { return tooLarge; }

  // Room for about this many characters at once (never more than the limit), after checking that
  // memory holds them.
  void Reserve(uint64_t chars);
  // For a result known to come to exactly this many characters: past the limit the result is given
  // up before anything is built, else they are reserved.
  void ReserveExactly(uint64_t chars);

  // A result built whole in room of the command's own (its text, rewritten in place) becomes the
  // result, which holds nothing yet; built is left empty. Ends the command past the limit.
  void Take(std::wstring& built);

  // textSize: the length of the text walked; measure: a pass that measures the whole result and
  // its array.
  void MeasureWith(uint64_t textSize, std::function<ResultLength()> measure);
  // How far the walk has read the text.
  void Read(uint64_t position) { read = position; }

  // The array the command saves under its name when it ends ("oneDim" or "twoDim"), filled through
  // Keep and KeepRow. Made before the result can pass the limit: from then on the command runs to
  // its end however large its result.
  VornArrayPtr NewArray(const std::wstring& dimension);
  bool KeepsArray() const { return array != nullptr; }
  // Room for an array of about this size, after checking that it may be held.
  void ReserveArray(const ArraySize& size);
  // An element of the array: an item of a oneDim array, a cell of the last row of a twoDim one.
  void Keep(std::wstring_view element) {
    kept.AddString(element.size());
    if (twoDim) {
      array->rows.AddCell(element);
    } else {
      array->items.push_back(element);
    }
    CheckHeld();
  }
  // Starts a row of a twoDim array.
  void KeepRow() {
    kept.AddRow();
    array->rows.AddRow();
    CheckHeld();
  }

 private:
  void CheckHeld() {
    const uint64_t total = result.capacity() + ArrayHeld();
    if (total > memoryChecked) CheckMemory(total);
  }
  // The array, and what its save will hold beside it.
  uint64_t ArrayHeld() const { return std::max(kept.Held() + kept.Saving(), arrayRoom); }
  // False when the result is given up and the append is to be dropped.
  bool Grow(uint64_t more);
  bool OutrunsTheText(uint64_t need) const;
  // The result passes the limit: ends a command that keeps no array; else frees the result, which
  // no append adds to again.
  void GiveUpTheResult();
  void CheckMemory(uint64_t total);

  std::wstring& result;
  uint64_t ceiling = 0;  // appends up to this size need no check: the capacity, at most the limit
  bool tooLarge = false;
  uint64_t textSize = 0;
  uint64_t read = 0;
  std::function<ResultLength()> measure;
  VornArrayPtr array;
  bool twoDim = false;
  ArraySize kept;
  uint64_t arrayRoom = 0;  // characters reserved for the array, with what its save will hold
  uint64_t memoryChecked = 0;
};

// Builds a result by a pass over a text of textSize characters. pass(out) writes the whole result
// through out and says how far it has read the text (out.Read); it is called with the builder, and
// when the result grows far faster than the text is read, once more from within that call with a
// ResultLength, to measure the whole result before more of it is built. So each call of pass starts
// from its own fresh state (its searches, its buffers), and what it keeps besides the result goes
// through out.Keep and out.KeepRow.
template <class Pass>
void BuildResult(ResultBuilder& out, uint64_t textSize, Pass&& pass) {
  out.MeasureWith(textSize, [&] {
    ResultLength length(out.KeepsArray());
    pass(length);
    return length;
  });
  pass(out);
}

}  // namespace vx
