#include "commands/columns/rewrite.h"

#include "engine/keyword_template.h"
#include "engine/operation.h"
#include "engine/output_budget.h"

namespace vx::columns {
namespace {

// Turns one piece into its replacement, in a buffer kept across pieces.
class PieceMaker {
 public:
  explicit PieceMaker(Make kind) : kind(kind) {}

  bool Prepare(ColumnRun& run) {
    if (kind != Make::Operate) {
      tpl.Parse(run.x, run.processor);
      return true;
    }
    if (operation.Parse(run.x)) return true;
    run.Fail(operation.errorText);
    return false;
  }

  // match: the regex match holding a column; null for a literal hit and for the ranges beside
  // columns, whose template sees the piece itself as the hit.
  const std::wstring& Build(std::wstring_view piece, const RegexMatchResults* match, int32_t index) {
    buffer.clear();
    if (kind == Make::Operate) {
      buffer.assign(piece);
      operation.Apply(buffer);
      return buffer;
    }
    if (kind == Make::RenderAfter) buffer.append(piece);
    tpl.RenderTo(buffer, index, context.Of(match, piece));
    if (kind == Make::RenderBefore) buffer.append(piece);
    return buffer;
  }

 private:
  const Make kind;
  CKeyWordTemplate tpl;
  COperation operation;
  HitContext context;
  std::wstring buffer;
};

// One pass over the text, every part of the output going to out. The maker and the finders are the
// pass's own: a measuring pass runs inside another.
template <class Out>
void RewritePass(ColumnRun& run, Place place, PieceMaker& maker, std::vector<ColumnFinder>& finders, Out& out) {
  int32_t index = 0;
  run.Walk(out, [&](const Line& line, bool processed) {
    const std::wstring_view view = line.view;
    if (!processed) {
      out.Append(view);
      out.Append(lineEnd);
      return;
    }
    if (place == Place::Column) {
      size_t copied = 0;
      finders[0].ForEach(line, run.nth, [&](const Column& column) {
        if (column.pos == kNone) ThrowInvalidPosition();
        // A group inside a lookahead can reach into the next match: a column that starts within the
        // previous one has been written already.
        if (column.pos < copied) return;
        out.Append(view.substr(copied, column.pos - copied));
        out.Append(maker.Build(view.substr(column.pos, column.length), column.match, index));
        copied = column.pos + column.length;
      });
      out.Append(view.substr(copied));
    } else {
      std::optional<Range> range;
      if (place == Place::After) range = AfterColumn(finders[0], line, run.nth);
      if (place == Place::Before) range = BeforeColumn(finders[0], line, run.nth);
      if (place == Place::Between) range = BetweenColumns(finders[0], run.nth, finders[1], run.mth, line);
      if (range) {
        out.Append(view.substr(0, range->first));
        out.Append(maker.Build(view.substr(range->first, range->second - range->first), nullptr, index));
        out.Append(view.substr(range->second));
      } else {
        out.Append(view);
      }
    }
    out.Append(lineEnd);
    ++index;
  });
}

}  // namespace

void RunRewrite(const ColumnCommand& command, Place place, Make make, std::wstring& text,
                std::vector<std::wstring>& tokens, vx::CommandContext& processor, vx::ResultBuilder& result) {
  ColumnRun run(command, text, tokens, processor, result);
  if (!run.Start()) return;
  PieceMaker maker(make);
  if (!maker.Prepare(run)) return;
  run.ReserveForText(true);
  run.Build([&](auto& out, std::vector<ColumnFinder>& finders) {
    PieceMaker own = maker;
    RewritePass(run, place, own, finders, out);
  });
}

}  // namespace vx::columns
