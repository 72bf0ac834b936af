// Sort and reverse: reorder all lines of the text. Both separate their output lines with line ends
// and put none after the last line.
#include <algorithm>

#include "commands/lines/line_frame.h"
#include "commands/lines/sort_keys.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::lines {
namespace {

const std::vector<std::wstring> kSortSample = {L"8", L"10", L"9", L"11"};

const LineCommand kSort{
    .form = Form::WholeText,
    .positionalNames = {L"[<type>]"},
    .options = {{L"desc", L'd', L"descending order"}},
    .sentences = {L"<type>=: a(alphabetical), i(integer), d(decimal) "},
    .examples = {{kSortSample, L" vx.sort"}, {kSortSample, L" vx.sort i"}},
};

const LineCommand kReverse{
    .form = Form::WholeText,
    .examples = {{{L"8", L"9", L"10"}, L" vx.rvs "}},
};

std::vector<std::wstring_view> ReadLines(std::wstring_view text) {
  std::vector<std::wstring_view> lines;
  lines.reserve(CountLines(text));
  ForEachLine(text, [&](std::wstring_view line, long long) { lines.push_back(line); });
  return lines;
}

template <class It>
void JoinLines(It first, It last, vx::ResultBuilder& result) {
  if (first == last) return;
  for (--last; first != last; ++first) result.AppendLine(*first);
  result += *last;
}

// Reads every line's key once, then orders by key; equal keys keep their text order, so the
// result does not depend on the sort's internals. False when a line cannot be read: with two or
// more lines every line is compared, so every line must read (a lone line is never compared).
template <class Key, class Reader>
bool SortByNumber(std::vector<std::wstring_view>& lines, Reader read) {
  if (lines.size() < 2) return true;
  std::vector<std::pair<Key, uint32_t>> keys;
  keys.reserve(lines.size());
  for (uint32_t i = 0; i < lines.size(); ++i) {
    auto key = read(lines[i]);
    if (!key) return false;
    keys.emplace_back(*key, i);
  }
  std::sort(keys.begin(), keys.end());
  std::vector<std::wstring_view> sorted;
  sorted.reserve(lines.size());
  for (const auto& key : keys) sorted.push_back(lines[key.second]);
  lines.swap(sorted);
  return true;
}

void RunSortLines(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                  vx::ResultBuilder& result) {
  LineRun run(kSort, tokens, processor, result);
  if (!run.Start()) return;
  // The type is taken exactly as typed: a leading "^" is not removed, so "^a" is no type.
  const auto& rest = run.parser.rest();
  std::wstring type = rest.empty() ? L"a" : rest[0];
  if (type != L"a" && type != L"i" && type != L"d") return run.Fail(L"invalid <type>: " + type);
  std::vector<std::wstring_view> lines = ReadLines(text);
  if (type == L"a") {
    vx::SortByUtf16(lines);
  } else if (type == L"i") {
    if (!SortByNumber<int64_t>(lines, vx::ReadIntegerKey)) return run.Fail(L"error: invalid integer or out of range");
  } else if (!SortByNumber<double>(lines, vx::ReadDecimalKey)) {
    return run.Fail(L"error: invalid number or out of range");
  }
  run.Reserve(text);
  if (run.parser.exist(L"desc")) JoinLines(lines.rbegin(), lines.rend(), result);
  else JoinLines(lines.begin(), lines.end(), result);
}

void RunReverseLines(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                     vx::ResultBuilder& result) {
  LineRun run(kReverse, tokens, processor, result);
  if (!run.Begin(text)) return;
  std::vector<std::wstring_view> lines = ReadLines(text);
  JoinLines(lines.rbegin(), lines.rend(), result);
}

}  // namespace
}  // namespace vx::lines

VX_LINE_HANDLER(RunSort, vx::lines::RunSortLines(text, tokens, processor, result))
VX_LINE_HANDLER(RunReverse, vx::lines::RunReverseLines(text, tokens, processor, result))
