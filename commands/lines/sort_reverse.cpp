// Sort and reverse: reorder all lines of the text. Both separate their output lines with line ends
// and put none after the last line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "commands/lines/line_frame.h"
#include "commands/lines/sort_keys.h"
#include "engine/utf8_blocks.h"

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

// Writes the lines, joined by line ends, into out as UTF-8 (a surrogate value as any other value
// below U+10000); nullptr when a character lies beyond Unicode.
template <class It>
char* GatherUtf8(It first, It last, char* out) {
  // Lines in their new order lie all over the text: each is asked for a few lines ahead of its
  // turn, so that the reads overlap instead of waiting one after the other.
  constexpr std::ptrdiff_t kAhead = 8;
  for (It line = first; line != last; ++line) {
    if (last - line > kAhead) {
      const std::wstring_view ahead = *(line + kAhead);
      for (size_t at = 0; at < ahead.size(); at += 64 / sizeof(wchar_t)) __builtin_prefetch(ahead.data() + at);
    }
    if (line != first) {
      *out++ = '\r';
      *out++ = '\n';
    }
    const wchar_t* in = line->data();
    const size_t size = line->size();
    for (size_t i = 0; i < size;) {
      if (size - i >= vx::kAsciiBlock && vx::NarrowAsciiBlock<false>(in + i, out)) {
        out += vx::kAsciiBlock;
        i += vx::kAsciiBlock;
        continue;
      }
      const auto c = static_cast<uint32_t>(in[i++]);
      if (c > 0x10FFFF) return nullptr;
      out = vx::EncodeUtf8(c, out);
    }
  }
  return out;
}

// Reads back what GatherUtf8 wrote.
void WidenUtf8(const char* begin, const char* end, wchar_t* out) {
  const auto* in = reinterpret_cast<const unsigned char*>(begin);
  const auto* stop = reinterpret_cast<const unsigned char*>(end);
  while (in < stop) {
    if (stop - in >= std::ptrdiff_t(vx::kAsciiBlock) && vx::WidenAsciiBlock(reinterpret_cast<const char*>(in), out)) {
      out += vx::kAsciiBlock;
      in += vx::kAsciiBlock;
      continue;
    }
    const unsigned b = *in++;
    uint32_t c = b;
    if (b >= 0xF0) {
      c = (b & 0x07) << 18 | (in[0] & 0x3F) << 12 | (in[1] & 0x3F) << 6 | (in[2] & 0x3F);
      in += 3;
    } else if (b >= 0xE0) {
      c = (b & 0x0F) << 12 | (in[0] & 0x3F) << 6 | (in[1] & 0x3F);
      in += 2;
    } else if (b >= 0xC0) {
      c = (b & 0x1F) << 6 | (in[0] & 0x3F);
      in += 1;
    }
    *out++ = static_cast<wchar_t>(c);
  }
}

// The lines joined by line ends, none after the last. They lie in the text, and the text's room is
// where they go: room for a result of the text's size would be fresh memory, whose first touch costs
// more than all the copying. Gathered in their new order into a narrow copy, they are widened back
// over the text, which becomes the result. Lines that the room cannot hold (line feeds that become
// line ends), or with a character beyond Unicode, go to fresh room.
template <class It>
void JoinLines(It first, It last, std::wstring& text, vx::ResultBuilder& result) {
  if (first == last) return;
  size_t size = 2 * size_t(last - first - 1);
  for (It line = first; line != last; ++line) size += line->size();
  vx::CheckResultFits(size);
  if (size <= text.capacity()) {
    // Room for the widest case; only what is written is touched.
    auto narrow = std::make_unique_for_overwrite<char[]>(4 * size);
    if (const char* end = GatherUtf8(first, last, narrow.get())) {
      text.resize(size);
      WidenUtf8(narrow.get(), end, text.data());
      return result.Take(text);
    }
  }
  result.Reserve(size);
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
  if (run.parser.exist(L"desc")) JoinLines(lines.rbegin(), lines.rend(), text, result);
  else JoinLines(lines.begin(), lines.end(), text, result);
}

void RunReverseLines(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                     vx::ResultBuilder& result) {
  LineRun run(kReverse, tokens, processor, result);
  if (!run.Start() || !run.PrepareFilter()) return;
  std::vector<std::wstring_view> lines = ReadLines(text);
  JoinLines(lines.rbegin(), lines.rend(), text, result);
}

}  // namespace
}  // namespace vx::lines

VX_LINE_HANDLER(RunSort, vx::lines::RunSortLines(text, tokens, processor, result))
VX_LINE_HANDLER(RunReverse, vx::lines::RunReverseLines(text, tokens, processor, result))
