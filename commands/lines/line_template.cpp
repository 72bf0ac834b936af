/*
 * Renders one parsed template into a text, line by line, at the place the caller's placement
 * names. The walk checks the filter, parses the template, selects the lines, sizes the result from
 * that selection and then writes it. The same selection drives both sizing and writing, so the two
 * switches must agree for each placement.
 */
#include "commands/lines/line_template.h"

#include "commands/lines/line_frame.h"

namespace vx::lines {

LineTemplate::LineTemplate(const std::wstring& content, vx::CommandContext& processor) {
  tpl.Parse(content, processor);
  // Set once for good: RenderNext changes only the hit text and the index.
  context.kind = LiteralHit;
}

void RunTemplateWalk(LineRun& run, const std::wstring& text, Placement placement) {
  if (!run.PrepareFilter()) return;
  LineTemplate content(run.x, run.processor);
  vx::ResultBuilder& result = run.result;

  // The output is sized from the selected lines before any of it is written.
  const LineRun::Selection selection = run.Select(text);
  const uint64_t lines = selection.selected.size();
  const uint64_t unselectedChars = selection.allChars - selection.chars;
  // Every line keeps (or gains) a line end; a replaced line's text goes, an inserted line brings
  // one more line end, and a joined line loses its own.
  uint64_t base = 0, hitChars = selection.chars;
  // For three lines of 4 characters with one selected, Replace gives 8 + 6 = 14, AppendAfter 12 +
  // 6 = 18 and InsertAfter 12 + 6 + 2 = 20, each before the rendering is added.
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
      // The hit is now the two-character line end, so a template that copies its hit grows by 2
      // per selected line, whatever the line's length.
      hitChars = 2 * selection.count;
      break;
  }
  // TotalLength leaves the item index alone, so the first rendering below still has index 0.
  result.ReserveExactly(base + content.TotalLength(selection.count, hitChars));

  run.Walk(text, selection, [&](std::wstring_view line, bool selected) {
    if (!selected) {
      result.AppendLine(line);
      return;
    }
    switch (placement) {
      case Placement::Replace:
        content.RenderNext(result, line);
        result.AppendLine();
        break;
      case Placement::AppendAfter:
        result += line;
        content.RenderNext(result, line);
        result.AppendLine();
        break;
      case Placement::AppendBefore:
        content.RenderNext(result, line);
        result.AppendLine(line);
        break;
      case Placement::InsertAfter:
        result.AppendLine(line);
        content.RenderNext(result, line);
        result.AppendLine();
        break;
      case Placement::InsertBefore:
        content.RenderNext(result, line);
        result.AppendLine().AppendLine(line);
        break;
      case Placement::ReplaceNewLine:
        result += line;
        // No line end is added here: the next line follows directly unless the rendering itself
        // brings a break.
        content.RenderNext(result, lineEnd);
        break;
    }
  });
}

}  // namespace vx::lines
