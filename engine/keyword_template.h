#pragma once
// Content templates: text with keywords (counters, letters, new line, uuid, array elements, capture
// groups) parsed once per run and rendered once per output item.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/command_context.h"
#include "engine/regex.h"

enum KeyWordKind : int32_t { Text = 0, Escape = 1, Counter = 2, ArrayCell = 3, Group = 4, Uuid = 5, LowerLetter = 6, UpperLetter = 7 };

struct KeyWordToken {
  KeyWordKind kind = Text;
  std::wstring rawText;  // the keyword as written; for Text the literal text itself
  std::wstring text;     // output of an Escape token
  std::wstring arrayName;
  int32_t column = 1;
  int32_t group = 0;
  int64_t counterStart = 0;
  uint64_t counterWidth = 0;
  uint64_t lowerStart = 0;
  uint64_t upperStart = 0;
};

enum MatchKind : int32_t { RegexMatch = 0, LiteralHit = 1, NoMatch = 2 };

using vx::RegexMatchResults;

// What the rendered item was made from: a regex match (its capture groups), a literal hit, or nothing.
struct MatchContext {
  MatchContext() = default;  // NoMatch
  explicit MatchContext(const std::wstring& literalHit);
  // Shares the current match of a running iteration (or a single match result).
  explicit MatchContext(std::shared_ptr<const RegexMatchResults> match);
  // Refers to a match the caller keeps alive while the context is used (an iterator's current
  // match, or a single search result); nothing is copied.
  explicit MatchContext(const RegexMatchResults& match);

  MatchKind kind = NoMatch;
  std::wstring hitText;
  std::shared_ptr<const RegexMatchResults> matchState;
};

// The context of each hit in turn, without an allocation per hit: a regex hit's context refers to
// its match, a literal hit's text is copied into a buffer kept across hits.
class HitContext {
 public:
  HitContext() {
    regex.kind = RegexMatch;
    literal.kind = LiteralHit;
  }
  // match: the hit's regex match, or null for a literal hit (text).
  const MatchContext& Of(const RegexMatchResults* match, std::wstring_view text);

 private:
  MatchContext regex;
  MatchContext literal;
};

class CKeyWordTemplate {
 public:
  // Tokenises the content and resolves its array references through the processor. Throws the
  // number-conversion errors of counters, columns and groups out of range, and database errors.
  void Parse(const std::wstring& content, vx::CommandContext& processor);
  // Never fails: whatever cannot be resolved renders as written.
  std::wstring Render(int32_t index, const MatchContext& context) const;
  // Appends the rendering to out, a std::wstring or a command's vx::ResultBuilder (avoids a temporary
  // per item in hot loops).
  template <class Out>
  void RenderTo(Out& out, int32_t index, const MatchContext& context) const;
  // The exact length of the renderings for item indexes 0 to items - 1, computed without rendering
  // them, for contexts that hold no regex match: literal hits, whose characters come to hitChars
  // over all the items, or no match at all.
  uint64_t RenderedLength(uint64_t items, MatchKind kind, uint64_t hitChars = 0) const;

  std::vector<KeyWordToken> tokens;
  ArrayMap arrays;
  uint64_t maxArrayLength = 0;

 private:
  // Appends the tokens of the keywords in [first, last) and the text before each of them.
  void ParseMatches(std::wstring::const_iterator first, std::wstring::const_iterator last,
                    const vx::Regex& keyWordRegex, std::wstring::const_iterator& textStart,
                    vx::CommandContext& processor);
  void ResolveArray(const std::wstring& name, vx::CommandContext& processor);
  std::wstring_view ArrayElement(const KeyWordToken& token, int32_t index) const;
  // What a capture-group keyword renders as in this context.
  std::wstring_view GroupText(const KeyWordToken& token, const MatchContext& context) const;
};
