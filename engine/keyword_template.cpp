#include "engine/keyword_template.h"

#include <boost/uuid/random_generator.hpp>

#include "engine/convert.h"
#include "engine/output_budget.h"

namespace {

const std::wstring lowerAlphabet = L"abcdefghijklmnopqrstuvwxyz";
const std::wstring upperAlphabet = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The first alternative that matches at a position wins, so "#<12>" is always a counter and never
// a word keyword. Groups: 1 "##", 2 "$$", 3/4 "#<digits>", 5/6 "#digits", 7/8/10 "$<name.n>",
// 11/12/14 "$name.n", 15/16 "$<digits>", 17/18 "$digits", 19/20 "#<word>", 21 "$<other>".
// The keyword pattern; guard goes in front of the two "<anything>" forms.
std::wstring KeyWordPattern(const std::wstring& guard) {
  return L"(##)|(\\$\\$)|(#<([0-9]+)>)|(#([0-9]+))|(\\$<([_a-zA-Z][_a-zA-Z0-9]*)(\\.(-?\\d+))?>)|"
         L"(\\$([_a-zA-Z][_a-zA-Z0-9]*)(\\.(-?\\d+))?)|(\\$<([0-9]+)>)|(\\$([0-9]+))|(#<" +
         guard + L"([^>]+)>)|(\\$<" + guard + L"[^>]+>)";
}

const vx::Regex& KeyWordRegex() {
  static const vx::Regex keyWordRegex = vx::CompileRegex(KeyWordPattern(L""));
  return keyWordRegex;
}

// The same groups for the part of a content after its last ">", where no bracketed keyword can
// close. There the two "<anything>" forms would scan to the end of the content from every "#<" and
// "$<" before failing, which makes a long run of them quadratic; "(?!)" fails them at once.
const vx::Regex& KeyWordRegexWithoutClosingBracket() {
  static const vx::Regex keyWordRegex = vx::CompileRegex(KeyWordPattern(L"(?!)"));
  return keyWordRegex;
}

// One generator for the whole program; only the command worker draws from it.
boost::uuids::random_generator_mt19937& UuidGenerator() {
  static boost::uuids::random_generator_mt19937 uuidGenerator;
  return uuidGenerator;
}

KeyWordToken MakeToken(KeyWordKind kind, const std::wstring& rawText) {
  KeyWordToken token;
  token.kind = kind;
  token.rawText = rawText;
  return token;
}

KeyWordToken MakeEscape(const std::wstring& rawText, const std::wstring& text) {
  KeyWordToken token = MakeToken(Escape, rawText);
  token.text = text;
  return token;
}

KeyWordToken MakeCounter(const std::wstring& rawText, const std::wstring& digits) {
  KeyWordToken token = MakeToken(Counter, rawText);
  token.counterStart = vx::Stoll(digits);
  token.counterWidth = digits.size();
  return token;
}

KeyWordToken MakeWordKeyword(const std::wstring& rawText, const std::wstring& word) {
  if (word == L"nl") return MakeEscape(rawText, L"\r\n");
  if (word == L"uuid" || word == L"guid") return MakeToken(Uuid, rawText);
  if (word.size() == 1 && word[0] >= L'a' && word[0] <= L'z') {
    KeyWordToken token = MakeToken(LowerLetter, rawText);
    token.lowerStart = static_cast<uint64_t>(word[0] - L'a');
    return token;
  }
  if (word.size() == 1 && word[0] >= L'A' && word[0] <= L'Z') {
    KeyWordToken token = MakeToken(UpperLetter, rawText);
    token.upperStart = static_cast<uint64_t>(word[0] - L'A');
    return token;
  }
  return MakeToken(Text, rawText);
}

// The renderings go to a string of the caller's or straight into a command's result.
template <class Out>
void AppendCounter(Out& out, int64_t start, int32_t index, uint64_t width) {
  // Beyond the 64-bit range the counter wraps around (two's complement) rather than fail:
  // rendering never fails.
  int64_t value = static_cast<int64_t>(static_cast<uint64_t>(start) + static_cast<uint64_t>(int64_t{index}));
  constexpr size_t kDigits = 24;
  wchar_t digits[kDigits];
  size_t first = kDigits;
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  do {
    digits[--first] = static_cast<wchar_t>(L'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits[--first] = L'-';
  // The zeros of a width go in front of everything, a sign included.
  for (uint64_t n = kDigits - first; n < width; ++n) out += L'0';
  out += std::wstring_view(digits + first, kDigits - first);
}

template <class Out>
void AppendUuid(Out& out) {
  static constexpr wchar_t kHex[] = L"0123456789abcdef";
  boost::uuids::uuid id = UuidGenerator()();
  wchar_t text[36];
  size_t n = 0, i = 0;
  for (uint8_t byte : id) {
    if (i != 0 && i % 4 == 0) text[n++] = L'-';
    text[n++] = kHex[byte >> 4];
    text[n++] = kHex[byte & 0xF];
    ++i;
  }
  out += std::wstring_view(text, n);
}

}  // namespace

MatchContext::MatchContext(const std::wstring& literalHit) : kind(LiteralHit), hitText(literalHit) {}

MatchContext::MatchContext(std::shared_ptr<const RegexMatchResults> match)
    : kind(RegexMatch), matchState(std::move(match)) {}

MatchContext::MatchContext(const RegexMatchResults& match)
    : kind(RegexMatch), matchState(std::shared_ptr<const RegexMatchResults>(), &match) {}

const MatchContext& HitContext::Of(const RegexMatchResults* match, std::wstring_view text) {
  if (match) {
    // An alias that owns nothing: the match outlives the rendering.
    regex.matchState = std::shared_ptr<const RegexMatchResults>(std::shared_ptr<const RegexMatchResults>(), match);
    return regex;
  }
  literal.hitText.assign(text);
  return literal;
}

void CKeyWordTemplate::Parse(const std::wstring& content, vx::CommandContext& processor) {
  maxArrayLength = 0;
  auto textStart = content.cbegin();
  // No keyword holds a ">" but as its last character, so no match crosses the last ">" and the two
  // parts can be searched apart.
  size_t lastBracket = content.rfind(L'>');
  auto split = lastBracket == std::wstring::npos ? content.cbegin() : content.cbegin() + lastBracket + 1;
  ParseMatches(content.cbegin(), split, KeyWordRegex(), textStart, processor);
  ParseMatches(split, content.cend(), KeyWordRegexWithoutClosingBracket(), textStart, processor);
  tokens.push_back(MakeToken(Text, std::wstring(textStart, content.cend())));
}

void CKeyWordTemplate::ParseMatches(std::wstring::const_iterator first, std::wstring::const_iterator last,
                                    const vx::Regex& keyWordRegex, std::wstring::const_iterator& textStart,
                                    vx::CommandContext& processor) {
  for (boost::wsregex_iterator it(first, last, keyWordRegex), end; it != end; ++it) {
    const auto& m = *it;
    if (m[0].first != textStart) tokens.push_back(MakeToken(Text, std::wstring(textStart, m[0].first)));
    textStart = m[0].second;
    std::wstring raw = m.str(0);
    if (m[1].matched) {
      tokens.push_back(MakeEscape(raw, L"#"));
    } else if (m[2].matched) {
      tokens.push_back(MakeEscape(raw, L"$"));
    } else if (m[3].matched || m[5].matched) {
      tokens.push_back(MakeCounter(raw, m.str(m[3].matched ? 4 : 6)));
    } else if (m[7].matched || m[11].matched) {
      int nameGroup = m[7].matched ? 8 : 12;
      KeyWordToken token = MakeToken(ArrayCell, raw);
      token.arrayName = m.str(nameGroup);
      const auto& number = m[nameGroup + 2];
      token.column = number.matched && number.length() > 0 ? vx::Stoi(number.str()) : 1;
      ResolveArray(token.arrayName, processor);
      tokens.push_back(std::move(token));
    } else if (m[15].matched || m[17].matched) {
      KeyWordToken token = MakeToken(Group, raw);
      token.group = vx::Stoi(m.str(m[15].matched ? 16 : 18));
      tokens.push_back(std::move(token));
    } else if (m[19].matched) {
      tokens.push_back(MakeWordKeyword(raw, m.str(20)));
    } else {
      tokens.push_back(MakeToken(Text, raw));
    }
  }
}

void CKeyWordTemplate::ResolveArray(const std::wstring& name, vx::CommandContext& processor) {
  // Each name is looked up once; a name that does not resolve is tried again at its next reference.
  if (arrays.count(name)) return;
  uint64_t length = 0;
  if (processor.FindArray(name, arrays, length) && length > maxArrayLength) maxArrayLength = length;
}

std::wstring CKeyWordTemplate::Render(int32_t index, const MatchContext& context) const {
  std::wstring out;
  RenderTo(out, index, context);
  return out;
}

template <class Out>
void CKeyWordTemplate::RenderTo(Out& out, int32_t index, const MatchContext& context) const {
  for (const auto& token : tokens) {
    switch (token.kind) {
      case Text: out += token.rawText; break;
      case Escape: out += token.text; break;
      case Counter: AppendCounter(out, token.counterStart, index, token.counterWidth); break;
      case ArrayCell: out += ArrayElement(token, index); break;
      case Group: out += GroupText(token, context); break;
      case Uuid: AppendUuid(out); break;
      case LowerLetter: out += lowerAlphabet[(token.lowerStart + static_cast<uint64_t>(index)) % 26]; break;
      case UpperLetter: out += upperAlphabet[(token.upperStart + static_cast<uint64_t>(index)) % 26]; break;
    }
  }
}

template void CKeyWordTemplate::RenderTo(std::wstring&, int32_t, const MatchContext&) const;
template void CKeyWordTemplate::RenderTo(vx::ResultBuilder&, int32_t, const MatchContext&) const;

std::wstring_view CKeyWordTemplate::ArrayElement(const KeyWordToken& token, int32_t index) const {
  auto it = arrays.find(token.arrayName);
  if (it == arrays.end() || index < 0) return token.rawText;
  const CVornArray& array = *it->second;
  auto i = static_cast<size_t>(index);
  if (array.dimension == kOneDim) {
    if (i < array.items.size() && (token.column == 1 || token.column == -1)) return array.items[i];
    return token.rawText;
  }
  if (array.dimension == kTwoDim && i < array.rows.size()) {
    const auto& row = array.rows[i];
    auto width = static_cast<int64_t>(row.size());
    int64_t column = token.column;
    if (column > 0 && column <= width) return row[static_cast<size_t>(column - 1)];
    if (column < 0 && width + column >= 0) return row[static_cast<size_t>(width + column)];
  }
  return token.rawText;
}

std::wstring_view CKeyWordTemplate::GroupText(const KeyWordToken& token, const MatchContext& context) const {
  if (context.kind == LiteralHit && token.group == 0) return context.hitText;
  if (context.kind == RegexMatch && context.matchState) {
    const auto& match = *context.matchState;
    // A number above the pattern's groups counts as a group that took no part.
    if (token.group >= 0 && static_cast<size_t>(token.group) < match.size() && match[token.group].matched) {
      const auto& group = match[token.group];
      return {std::to_address(group.first), static_cast<size_t>(group.length())};
    }
  }
  return token.rawText;
}
