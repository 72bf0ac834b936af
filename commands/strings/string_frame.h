#pragma once
// The frame every string command stands on. A command is a `StringCommand` row (selection,
// positional names, options in order, its parameter X, usage sentences and examples) plus what it
// makes of a hit. A handler goes through the same steps:
//
//   StringRun run(kRow, tokens, processor, result);  // parser, usage body under the name as typed
//   if (!run.Start()) return;                         // -h, or a parse error: result is final
//   if (!run.Check(...)) return;                      // array name, groupCapture, string type
//   ... the family's own check, then a walk (RewriteHits, or WalkHits for get and split) ...
//
// Results are built under the output budget (engine/output_budget.h, BuildResult): a pass over the
// hits may run a second time, from within the first, to measure a result that outruns its text.
//
// After Start(), `run.typeText` and `run.x` hold the resolved parameters (X is the family's
// second parameter: array name, replacement, operation or content); after Check(), `run.spec`
// is the parsed string type.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/lines/line_frame.h"
#include "commands/strings/hit_walk.h"
#include "engine/cmdline.h"
#include "engine/output_budget.h"
#include "engine/string_type.h"

namespace vx {
class CommandContext;
}

namespace vx::strings {

// One option: a flag (no value), or a text, integer or true/false option with its default.
struct OptionRow {
  std::wstring name;
  wchar_t letter;
  std::wstring description;
  std::variant<std::monostate, std::wstring, int, bool> value;
};

struct StringCommand {
  Selection selection = Selection::Every;
  std::vector<std::wstring> positionalNames;
  std::vector<OptionRow> options;  // in the order added; help comes last
  std::wstring typeOption = L"stringType";
  std::wstring typeDefault = L"@pw";
  std::wstring xOption;  // the option that carries X; empty when X is only positional
  std::wstring xDefault;
  std::vector<std::wstring> sentences;
  std::vector<vx::lines::Example> examples;
};

// The option rows of the match commands: stringType, the family's own option (when given),
// groupCapture, ignoreCase, wholeWord.
std::vector<OptionRow> MatchOptions(const OptionRow* own, const std::wstring& ignoreCaseText = L"ignore case");

// The usage line that names the forms of a string type.
inline constexpr wchar_t kTypeLine[] = L"<stringType>:  @<builtInRegex>, /<regex>/[<mode>], :<literalString>.";

class StringRun {
 public:
  StringRun(const StringCommand& command, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
            vx::ResultBuilder& result);

  // Parses and resolves the parameters; false when the outcome (usage, or error and usage) is
  // already the result.
  bool Start();
  // The checks in their order: the array name (X) when asked, groupCapture when the command has
  // it, then the string type. False when one failed and its message is the result.
  bool Check(bool arrayName);
  // Ends the run with a failed check: message, line end, usage.
  bool Fail(const std::wstring& message);

  cmdline::parser parser;
  std::wstring typeText;
  std::wstring x;
  StringTypeSpec spec;
  vx::CommandContext& processor;
  vx::ResultBuilder& result;
  const StringCommand& command;

 private:
  void Resolve();

  std::vector<std::wstring>& tokens;
};

// Copies the text around the hits into run.result: a selected hit is replaced by what a producer
// appends to piece (cleared before each call), any other hit is copied. makeProduce() gives a
// fresh producer, produce(hit, piece), for each pass over the text: a result that outgrows its text
// is measured in a pass of its own before it is built further.
// A hit whose group took no part, or that reaches back over what was already written, cannot be
// cut out: the command fails as an invalid string position.
template <class MakeProduce>
void RewriteHits(StringRun& run, const std::wstring& text, MakeProduce&& makeProduce);

// Where the rendering of a replacement or content template goes for a selected hit.
enum class Placement { Replace, After, Before };
// Parses run.x as a template once and rewrites the text, rendering it for each selected hit with
// the count of renderings before it and the hit's match.
void RewriteWithTemplate(StringRun& run, const std::wstring& text, Placement placement);

void ThrowInvalidPosition();

// One pass of RewriteHits, every piece of output going to out.
template <class Out, class Produce>
void RewritePass(const StringRun& run, const std::wstring& text, Out& out, Produce&& produce) {
  std::wstring piece;
  size_t copied = 0;
  unsigned long long n = 0;
  const std::wstring_view all(text);
  WalkHits(text, 0, text.size(), run.spec, out, [&](const Hit& hit) {
    if (!hit.Exists() || hit.position < copied) ThrowInvalidPosition();
    out.Append(all.substr(copied, hit.position - copied));
    if (Selects(run.command.selection, ++n)) {
      piece.clear();
      produce(hit, piece);
      out.Append(piece);
    } else {
      out.Append(hit.text);
    }
    copied = hit.position + hit.length;
  });
  out.Append(all.substr(copied));
}

template <class MakeProduce>
void RewriteHits(StringRun& run, const std::wstring& text, MakeProduce&& makeProduce) {
  run.result.Reserve(text.size());
  vx::BuildResult(run.result, text.size(), [&](auto& out) { RewritePass(run, text, out, makeProduce()); });
}

}  // namespace vx::strings

// Handlers of the command table are one call of a family routine, as the line commands define them.
#define VX_STRING_HANDLER VX_LINE_HANDLER
