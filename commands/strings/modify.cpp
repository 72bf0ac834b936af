// Modify strings: an operation (case, trim, quotes) applied to each selected hit in place.
#include "commands/strings/string_frame.h"
#include "engine/operation.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::strings {
namespace {

StringCommand ModifyCommand(Selection selection, vx::lines::Example example,
                            std::vector<vx::lines::Example> more = {}) {
  const OptionRow operationOption{L"operation", L'o', operationHelp, L"up"};
  std::vector<vx::lines::Example> examples{std::move(example)};
  examples.insert(examples.end(), more.begin(), more.end());
  // The default that takes effect is xDefault, because the option's value is read only when the
  // option was typed; keep it equal to the "up" in operationOption.
  return {.selection = selection,
          .positionalNames = {L"[<stringType>]", L"[<operation>]"},
          .options = MatchOptions(&operationOption),
          .xOption = L"operation",
          .xDefault = L"up",
          .sentences = {L"by default(<stringType> = @pw, <operation>=up), it will upperCase all Program Word.",
                        kTypeLine,
                        L"when there is only one param, it will be explained as <stringType> or <operation> based on "
                        L"condition."},
          .examples = std::move(examples)};
}

const wchar_t kIdSample[] = L"id: 0001; name: jack; phone: 123456";

// The rows are built on first use: operationHelp lives in another file, whose static
// initialisation may come after this one's.
const StringCommand& ModifyRow(Selection selection) {
  // Listed in the order of the Selection enumerators, whose values index the array: Even is 2 and
  // picks the third row. A new enumerator needs its row at the matching place.
  static const StringCommand rows[] = {
      ModifyCommand(Selection::Every, {{L"in(0000001, 0000002, 0000003, 0000004, 0000005)"}, L"vx.ms  @d  squo"},
                    {{{L" this is a test."}, L"vx.ms /\\s+\\w/ up"}}),
      ModifyCommand(Selection::Odd, {{kIdSample}, L"vx.mos  @w  up"}),
      ModifyCommand(Selection::Even, {{kIdSample}, L"vx.mes  /\\w+/  quo"})};
  return rows[static_cast<int>(selection)];
}

void RunModify(const StringCommand& command, std::wstring& text, std::vector<std::wstring>& tokens,
               vx::CommandContext& processor, vx::ResultBuilder& result) {
  StringRun run(command, tokens, processor, result);
  if (!run.Start() || !run.Check(false)) return;
  COperation operation;
  // Parsed after Check, so a bad string type is reported before a bad operation. Fail returns
  // bool; the cast lets this void function return on the same line.
  if (!operation.Parse(run.x)) return static_cast<void>(run.Fail(operation.errorText));
  RewriteHits(run, text, [&] {
    // Only the hit's text changes: for " this is a test." and /\s+\w/ with up, the hits " t", "
    // i", " a" and " t" give " This Is A Test.". With a group captured, hit.text is the group, and
    // the rest of the match is copied as it was.
    return [&](const Hit& hit, std::wstring& piece) {
      piece.assign(hit.text);
      operation.Apply(piece);
    };
  });
}

}  // namespace
}  // namespace vx::strings

VX_STRING_HANDLER(RunModifyString, vx::strings::RunModify(vx::strings::ModifyRow(vx::strings::Selection::Every), text, tokens, processor, result))
VX_STRING_HANDLER(RunModifyOddString,
                  vx::strings::RunModify(vx::strings::ModifyRow(vx::strings::Selection::Odd), text, tokens, processor, result))
VX_STRING_HANDLER(RunModifyEvenString,
                  vx::strings::RunModify(vx::strings::ModifyRow(vx::strings::Selection::Even), text, tokens, processor, result))
