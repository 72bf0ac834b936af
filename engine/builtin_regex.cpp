// The built-in regular expressions that line filters, string types and temporary arrays name.
// Ranges that meant "every non-ASCII character" through UTF-16 surrogates run to U+10FFFF here.
#include "engine/builtin_regex.h"

namespace {

// A run of plain characters, then any number of rounds of one backslash pair and another plain
// run. In "a\"b" the middle quote is used up by the pair \", so the match goes on to the last
// quote.
const std::wstring kDoubleQuoted = LR"("[^\\"]*(?:\\.[^\\"]*)*")";
const std::wstring kSingleQuoted = LR"('[^\\']*(?:\\.[^\\']*)*')";
// The adjacent literals join into one bracket class, so a new range must go before the closing
// bracket in the last piece.
const std::wstring kCjk =
    L"[\\x{3400}-\\x{4DB5}\\x{4E00}-\\x{9FA5}\\x{9FA6}-\\x{9FBB}\\x{F900}-\\x{FA2D}\\x{FA30}-\\x{FA6A}"
    L"\\x{FA70}-\\x{FAD9}\\x{FF00}-\\x{FFEF}\\x{2E80}-\\x{2EFF}\\x{3000}-\\x{303F}\\x{31C0}-\\x{31EF}"
    L"\\x{2F00}-\\x{2FDF}\\x{2FF0}-\\x{2FFF}\\x{3100}-\\x{312F}\\x{31A0}-\\x{31BF}\\x{3040}-\\x{309F}"
    L"\\x{30A0}-\\x{30FF}\\x{31F0}-\\x{31FF}\\x{AC00}-\\x{D7AF}\\x{1100}-\\x{11FF}\\x{3130}-\\x{318F}"
    L"\\x{4DC0}-\\x{4DFF}\\x{A000}-\\x{A48F}\\x{A490}-\\x{A4CF}\\x{2800}-\\x{28FF}\\x{3200}-\\x{32FF}"
    L"\\x{3300}-\\x{33FF}\\x{2700}-\\x{27BF}\\x{2600}-\\x{26FF}\\x{FE10}-\\x{FE1F}\\x{FE30}-\\x{FE4F}]+";

}  // namespace

const std::vector<std::pair<std::wstring, std::wstring>>& BuiltInRegexList() {
  // In pw the line-comment class takes \r\n from an ordinary literal, because a raw literal would
  // not turn those escapes into the characters. The f pattern accepts .5 and 12.5, and takes just
  // 12 from "12.".
  static const std::vector<std::pair<std::wstring, std::wstring>> list = {
      {L"pw", L"[_a-zA-Z0-9\\x{80}-\\x{10FFFF}]+|" + kDoubleQuoted + L"|" + kSingleQuoted +
                  LR"(|/\*[^*]*\*+(?:[^/*][^*]*\*+)*/|//[^)" L"\r\n" L"]*"},
      {L"w", L"[_a-zA-Z0-9]+"},
      {L"v", L"[!-~\\x{80}-\\x{10FFFF}]+"},
      {L"b", L"[ \t]+"},
      {L"q", kDoubleQuoted + L"|" + kSingleQuoted},
      {L"dq", kDoubleQuoted},
      {L"sq", kSingleQuoted},
      {L"p", L"[!-/:-@[-`{-~]+"},
      {L"d", L"\\d+"},
      {L"i", L"[+-]?\\d+"},
      {L"f", L"[+-]?((\\.\\d+)|(\\d+(\\.\\d+)?))"},
      {L"a", L"[a-z]+"},
      {L"A", L"[A-Z]+"},
      {L"aA", L"[a-zA-Z]+"},
      {L"acs", L"[\\x{0}-\\x{7F}]+"},
      {L"nonAsc", L"[\\x{80}-\\x{10FFFF}]+"},
      {L"cjk", kCjk},
      {L"z", kCjk},
      {L"ch", L"."},
  };
  return list;
}
