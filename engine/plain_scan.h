#pragma once
// Patterns whose matches a plain scan over the text finds exactly as the regex engine would: one
// character class repeated ("[^,]+", "\d+", "[_a-zA-Z0-9]*"), or a fixed run of single characters
// ("type==7", "[0-9][0-9]"). The engine tests a set one character at a time through its traits,
// which is most of the time a command over a large text takes; a table answers the same question.
//
// Which characters a class takes is never worked out here: the engine itself is asked, once for
// each character met, with the class compiled alone by the same factory (same traits, same flags),
// and the answer is kept. A class of these forms takes exactly one character and its answer does
// not depend on the characters around it, so the remembered answers are the engine's answers.
//
// A fixed run is taken up to kMaxRun elements, with one class for each distinct element: what a
// pattern costs to prepare stays in proportion to what a scan can gain, and a longer pattern is left
// to the engine, which compiles it at the cost of its length.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/regex.h"

namespace vx {

// One class of a pattern ("[^,]", "\d", "a", "."), with the engine's answer for each character.
// Remembers answers as it goes, so one object serves one thread at a time.
class CharClass {
 public:
  CharClass(const std::wstring& source, bool ignoreCase);

  bool Has(wchar_t c) const {
    const auto u = static_cast<uint32_t>(c);
    return u < kAscii ? ascii[u] : HasWide(u);
  }

 private:
  static constexpr uint32_t kAscii = 128, kPageBits = 12, kPages = 0x110000 >> kPageBits;

  bool Ask(wchar_t c) const;
  bool HasWide(uint32_t u) const;

  Regex alone;
  std::array<bool, kAscii> ascii{};
  // Per 4096 code points, 0 for not asked yet, 1 for no, 2 for yes; the table and each of its pages
  // are made when first needed.
  mutable std::unique_ptr<std::unique_ptr<uint8_t[]>[]> pages;
};

class PlainScan {
 public:
  // The longest fixed run of classes taken (a run of plain characters under no ignore case is found
  // as text, whatever its length).
  static constexpr size_t kMaxRun = 32;

  // Null when the pattern is none of the forms above, or cannot be shown to be one.
  static std::unique_ptr<PlainScan> For(const std::wstring& pattern, bool ignoreCase);

  // The leftmost match that starts in [from, last], as the engine's search finds it; with
  // notInitialNull an empty match at from is not taken (the iterator's rule after an empty match).
  bool Find(const wchar_t* from, const wchar_t* last, bool notInitialNull, const wchar_t*& begin,
            const wchar_t*& end) const;
  // Whether [first, last) as a whole is one match.
  bool MatchesWhole(const wchar_t* first, const wchar_t* last) const;

  // A repeat that takes no empty match: its matches are the longest runs of its class, so they
  // can be counted from the end of a text as well as from its start.
  bool RunsOfOneClass() const { return form == Form::Repeat && !emptyAllowed; }
  // With RunsOfOneClass, read backwards from the end of [first, last): where a walk from its start
  // searches the nth match (n from 1) counted from the end, that is the end of the match before it,
  // or first. Null when there are fewer matches.
  const wchar_t* NthSearchFromEnd(const wchar_t* first, const wchar_t* last, size_t n) const;

 private:
  enum class Form { Repeat, Run };

  static std::unique_ptr<PlainScan> Recognise(const std::wstring& pattern, bool ignoreCase);

  bool FindRepeat(const wchar_t* from, const wchar_t* last, bool notInitialNull, const wchar_t*& begin,
                  const wchar_t*& end) const;
  bool FindRun(const wchar_t* from, const wchar_t* last, const wchar_t*& begin) const;
  bool RunAt(const wchar_t* at) const;

  Form form = Form::Run;
  bool emptyAllowed = false;        // Repeat with "*"
  std::vector<CharClass> classes;   // Repeat: the one class; Run: one for each distinct element
  std::vector<uint8_t> run;         // Run: the class of each character, by its place in classes
  std::wstring literal;             // Run of literal characters under no ignore case: found as text
};

}  // namespace vx
