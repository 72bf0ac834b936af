#include "commands/lines/line_template.h"

#include <algorithm>

#include "commands/lines/line_frame.h"

namespace vx::lines {

LineTemplate::LineTemplate(const std::wstring& content, CCommandProcessor& processor) {
  tpl.Parse(content, processor);
  context.kind = LiteralHit;
}

uint64_t LineTemplate::MaxTotalLength(uint64_t items, uint64_t hitChars) const {
  constexpr uint64_t kUuidLength = 35;
  uint64_t total = 0;
  for (const KeyWordToken& token : tpl.tokens) {
    switch (token.kind) {
      case Text:
        total += token.rawText.size() * items;
        break;
      case Escape:
        total += token.text.size() * items;
        break;
      case Counter:
        total += CounterLength(token, items) * items;
        break;
      case Uuid:
        total += kUuidLength * items;
        break;
      case LowerLetter:
      case UpperLetter:
        total += items;
        break;
      case Group:
        total += token.group == 0 ? hitChars : token.rawText.size() * items;
        break;
      case ArrayCell:
        total += ArrayCellLength(token, items);
        break;
    }
  }
  return total;
}

// The longest value a counter takes over `items` items: its first or its last, sign included.
uint64_t LineTemplate::CounterLength(const KeyWordToken& token, uint64_t items) const {
  auto digits = [](int64_t value) {
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    uint64_t count = 1;
    while (magnitude >= 10) magnitude /= 10, ++count;
    return count + (value < 0 ? 1 : 0);
  };
  // Item indexes are 32-bit, so the last value is computed without overflow as the renderer does.
  int64_t last = static_cast<int64_t>(static_cast<uint64_t>(token.counterStart) + (items ? items - 1 : 0));
  return std::max({token.counterWidth, digits(token.counterStart), digits(last)});
}

// The exact length of an array reference over the first `items` items: the cell where there is
// one, the keyword as written elsewhere.
uint64_t LineTemplate::ArrayCellLength(const KeyWordToken& token, uint64_t items) const {
  auto it = tpl.arrays.find(token.arrayName);
  if (it == tpl.arrays.end() || !it->second) return token.rawText.size() * items;
  const CVornArray& array = *it->second;
  uint64_t total = 0, covered = 0;
  if (array.dimension == kOneDim && (token.column == 1 || token.column == -1)) {
    for (; covered < items && covered < array.items.size(); ++covered) total += array.items[covered].size();
  } else if (array.dimension == kTwoDim) {
    for (uint64_t i = 0; i < items && i < array.rows.size(); ++i) {
      const auto& row = array.rows[i];
      long long cell = token.column > 0 ? token.column - 1 : static_cast<long long>(row.size()) + token.column;
      if (token.column != 0 && cell >= 0 && cell < static_cast<long long>(row.size())) {
        total += row[cell].size();
        ++covered;
      }
    }
  }
  return total + token.rawText.size() * (items - covered);
}

void LineTemplate::ReserveFor(std::wstring& out, uint64_t baseChars, uint64_t items, uint64_t hitChars) const {
  uint64_t chars = baseChars + MaxTotalLength(items, hitChars);
  CheckOutputFits(chars);
  out.reserve(chars);
}

void LineTemplate::RenderNext(std::wstring& out, std::wstring_view hit) {
  context.hitText.assign(hit);
  tpl.RenderTo(out, index++, context);
}

void RunTemplateWalk(LineRun& run, const std::wstring& text, Placement placement) {
  if (!run.PrepareFilter()) return;
  LineTemplate content(run.x, run.processor);
  std::wstring& result = run.result;

  // The output is sized from the selected lines before any of it is written.
  const LineRun::Selection selection = run.Select(text);
  const uint64_t lines = selection.selected.size();
  const uint64_t unselectedChars = selection.allChars - selection.chars;
  // Every line keeps (or gains) a line end; a replaced line's text goes, an inserted line brings
  // one more line end, and a joined line loses its own.
  uint64_t base = 0, hitChars = selection.chars;
  switch (placement) {
    case Placement::Replace:
      base = unselectedChars + 2 * lines;
      break;
    case Placement::AppendAfter:
    case Placement::AppendBefore:
      base = selection.allChars + 2 * lines;
      break;
    case Placement::InsertAfter:
    case Placement::InsertBefore:
      base = selection.allChars + 2 * lines + 2 * selection.count;
      break;
    case Placement::ReplaceNewLine:
      base = selection.allChars + 2 * (lines - selection.count);
      hitChars = 2 * selection.count;
      break;
  }
  content.ReserveFor(result, base, selection.count, hitChars);

  run.Walk(text, selection, [&](std::wstring_view line, bool selected) {
    if (!selected) {
      result += line;
      result += lineEnd;
      return;
    }
    switch (placement) {
      case Placement::Replace:
        content.RenderNext(result, line);
        result += lineEnd;
        break;
      case Placement::AppendAfter:
        result += line;
        content.RenderNext(result, line);
        result += lineEnd;
        break;
      case Placement::AppendBefore:
        content.RenderNext(result, line);
        result += line;
        result += lineEnd;
        break;
      case Placement::InsertAfter:
        result += line;
        result += lineEnd;
        content.RenderNext(result, line);
        result += lineEnd;
        break;
      case Placement::InsertBefore:
        content.RenderNext(result, line);
        result += lineEnd;
        result += line;
        result += lineEnd;
        break;
      case Placement::ReplaceNewLine:
        result += line;
        content.RenderNext(result, lineEnd);
        break;
    }
  });
}

}  // namespace vx::lines
