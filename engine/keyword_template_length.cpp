// The length of a template's renderings, worked out from its tokens without rendering them, so that
// a command can tell before it builds anything whether its result fits.
#include <algorithm>
#include <limits>
#include <map>

#include "engine/keyword_template.h"

namespace {

constexpr uint64_t kUuidLength = 35;  // 32 hex digits and 3 dashes

// Sum over the magnitudes lo..hi of max(width, digits + sign), counted by runs of equal digit count.
uint64_t DigitLengths(uint64_t lo, uint64_t hi, uint64_t width, uint64_t sign) {
  uint64_t total = 0, bandLow = 0, bandHigh = 9;
  for (uint64_t digits = 1; lo <= hi; ++digits) {
    if (lo <= bandHigh) {
      const uint64_t last = std::min(hi, bandHigh);
      total += (last - lo + 1) * std::max(width, digits + sign);
      if (last == hi) break;
      lo = last + 1;
    }
    bandLow = bandHigh + 1;
    bandHigh = digits == 19 ? std::numeric_limits<uint64_t>::max() : bandLow * 10 - 1;
  }
  return total;
}

// What a counter writes over `items` items: start + index, wrapping past the 64-bit range as the
// renderer's counter does, at least `width` characters each.
uint64_t CounterLengths(int64_t start, uint64_t width, uint64_t items) {
  uint64_t total = 0;
  uint64_t value = static_cast<uint64_t>(start);  // two's complement, as the renderer adds
  while (items > 0) {
    const bool negative = static_cast<int64_t>(value) < 0;
    // The values up to the next change of sign: up to the largest positive one, or up to -1.
    const uint64_t sameSign = negative ? 0 - value : uint64_t{std::numeric_limits<int64_t>::max()} - value + 1;
    const uint64_t run = std::min(items, sameSign);
    if (negative) {
      const uint64_t largest = 0 - value;  // the magnitudes fall from here
      total += DigitLengths(largest - (run - 1), largest, width, 1);
    } else {
      total += DigitLengths(value, value + (run - 1), width, 0);
    }
    value += run;
    items -= run;
  }
  return total;
}

}  // namespace

uint64_t CKeyWordTemplate::RenderedLength(uint64_t items, MatchKind kind, uint64_t hitChars) const {
  // A reference written the same way renders the same: each is summed once.
  std::map<std::wstring, uint64_t> cellSums;
  uint64_t total = 0;
  for (const KeyWordToken& token : tokens) {
    switch (token.kind) {
      case Text:
        total += token.rawText.size() * items;
        break;
      case Escape:
        total += token.text.size() * items;
        break;
      case Counter:
        total += CounterLengths(token.counterStart, token.counterWidth, items);
        break;
      case Uuid:
        total += kUuidLength * items;
        break;
      case LowerLetter:
      case UpperLetter:
        total += items;
        break;
      case Group:
        total += kind == LiteralHit && token.group == 0 ? hitChars : token.rawText.size() * items;
        break;
      case ArrayCell: {
        auto [sum, fresh] = cellSums.try_emplace(token.rawText, 0);
        if (fresh) {
          // Indexes past the int range never come: the renderer's index is an int.
          const auto last = static_cast<int32_t>(std::min<uint64_t>(items, std::numeric_limits<int32_t>::max()));
          for (int32_t i = 0; i < last; ++i) sum->second += ArrayElement(token, i).size();
        }
        total += sum->second;
        break;
      }
    }
  }
  return total;
}
