#include "commands/columns/rewrite.h"

#include "engine/keyword_template.h"
#include "engine/operation.h"

namespace vx::columns {
namespace {

// Turns one piece into its replacement, in a buffer kept across pieces.
class PieceMaker {
 public:
  explicit PieceMaker(Make kind) : kind(kind) { literalHit.kind = LiteralHit; }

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
    if (match) {
      tpl.RenderTo(buffer, index, MatchContext(*match));
    } else {
      literalHit.hitText.assign(piece);
      tpl.RenderTo(buffer, index, literalHit);
    }
    if (kind == Make::RenderBefore) buffer.append(piece);
    return buffer;
  }

 private:
  const Make kind;
  CKeyWordTemplate tpl;
  COperation operation;
  MatchContext literalHit;
  std::wstring buffer;
};

}  // namespace

void RunRewrite(const ColumnCommand& command, Place place, Make make, std::wstring& text,
                std::vector<std::wstring>& tokens, CCommandProcessor& processor, std::wstring& result) {
  ColumnRun run(command, text, tokens, processor, result);
  if (!run.Start()) return;
  PieceMaker maker(make);
  if (!maker.Prepare(run)) return;
  run.ReserveForText(true);

  Output& out = run.out;
  int32_t index = 0;
  run.Walk([&](const Line& line, bool processed) {
    const std::wstring_view view = line.view;
    if (!processed) {
      out.Append(view);
      out.Append(lineEnd);
      return;
    }
    if (place == Place::Column) {
      size_t copied = 0;
      run.finders[0].ForEach(line, run.nth, [&](const Column& column) {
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
      if (place == Place::After) range = AfterColumn(run.finders[0], line, run.nth);
      if (place == Place::Before) range = BeforeColumn(run.finders[0], line, run.nth);
      if (place == Place::Between) range = BetweenColumns(run.finders[0], run.nth, run.finders[1], run.mth, line);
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

}  // namespace vx::columns
