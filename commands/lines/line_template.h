#pragma once
// The template walk of the replace, append, insert and line-break commands.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/keyword_template.h"

namespace vx {
class CommandContext;
}

namespace vx::lines {

// A content or replacement template of a line command: parsed once, rendered once per selected
// line with a literal-hit context, the item index counting rendered lines from 0.
class LineTemplate {
 public:
  LineTemplate(const std::wstring& content, vx::CommandContext& processor);

  // The exact length of the renderings of `items` lines whose hits hold hitChars characters in all.
  uint64_t TotalLength(uint64_t items, uint64_t hitChars) const {
    return tpl.RenderedLength(items, LiteralHit, hitChars);
  }
  // Appends the rendering for this hit to out (the result, or a string of its own) and advances the
  // item index.
  template <class Out>
  void RenderNext(Out& out, std::wstring_view hit) {
    context.hitText.assign(hit);
    tpl.RenderTo(out, index++, context);
  }

 private:
  CKeyWordTemplate tpl;
  MatchContext context;
  int32_t index = 0;
};

// Where a selected line's rendering R goes; unselected lines are output with a line end.
enum class Placement {
  Replace,        // R
  AppendAfter,    // line R
  AppendBefore,   // R line
  InsertAfter,    // line, then R as a line
  InsertBefore,   // R as a line, then line
  ReplaceNewLine, // line R, where the line end was (the hit is the line end itself)
};

class LineRun;

// The walk of the template commands, after parameter resolution: the filter check, the template
// parsed once, then every line output by its placement.
void RunTemplateWalk(LineRun& run, const std::wstring& text, Placement placement);

}  // namespace vx::lines
