// Append after and before strings: the rendering of a content template goes right after, or right
// before, each selected hit.
#include "commands/strings/string_frame.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::strings {
namespace {

const wchar_t kFieldsSample[] = L"int id, string name, string gender";

// note: the line that tells which replace command does the same, or empty for none.
StringCommand AppendCommand(Selection selection, const std::wstring& note, std::vector<std::wstring> sample,
                            const std::wstring& commandLine) {
  // Built on the first call, while the rows below are being initialised, and reused by the later
  // calls; MatchOptions copies it into each row's list.
  static const OptionRow contentOption{L"content", L'c',
                                       L"content, especially when the <content> begins with '-' character", L""};
  std::vector<std::wstring> sentences{
      kTypeLine, L"when there is only one param, it will be explained as <stringType> or <content> based on condition."};
  // The two Even rows pass an empty note; without this test their usage sentences would end in an
  // empty entry.
  if (!note.empty()) sentences.push_back(note);
  // xOption has to equal the name in contentOption, since the run looks X up under it. No xDefault
  // is set, so x is empty when no content is typed.
  return {.selection = selection,
          .positionalNames = {L"[<stringType>]", L"[<content>]"},
          .options = MatchOptions(&contentOption),
          .xOption = L"content",
          .sentences = std::move(sentences),
          .examples = {{std::move(sample), commandLine}}};
}

const StringCommand kAppendAfterString =
    AppendCommand(Selection::Every, L"this command is same as \"vx.rs <stringType> $0<content>\".",
                  {L"<tr><td>t.</td><td>t.</td><td>t.</td></tr>", L"<tr><td>t.</td><td>t.</td><td>t.</td></tr>"},
                  L"vx.aas  /t\\./  field#1");
const StringCommand kAppendAfterOddString =
    AppendCommand(Selection::Odd, L"this command is same as \"vx.ros <stringType> $0<content>\".", {kFieldsSample},
                  L"vx.aaos  @w  _");
const StringCommand kAppendAfterEvenString =
    AppendCommand(Selection::Even, L"", {L"int id  string name  string gender"}, L"vx.aaes  @w  #<nl>");
// In the sample the literal, a closing cell tag, occurs three times a line, and the rendering
// lands just before each one. Hits are counted over the whole text, so the second line holds hits
// 4 to 6.
const StringCommand kAppendBeforeString =
    AppendCommand(Selection::Every, L"this command is same as \"vx.rs <stringType> <content>$0\".",
                  {L"<tr><td></td><td></td><td></td></tr>", L"<tr><td></td><td></td><td></td></tr>"},
                  L"vx.abs  :</td>  field#1");
const StringCommand kAppendBeforeOddString =
    AppendCommand(Selection::Odd, L"this command is same as \"vx.ros <stringType> <content>$0\".", {kFieldsSample},
                  L"vx.abos  @w  _");
const StringCommand kAppendBeforeEvenString =
    AppendCommand(Selection::Even, L"", {L"int id,  string name,  string gender"}, L"vx.abes  @w  &");

void RunAppend(const StringCommand& command, Placement placement, std::wstring& text,
               std::vector<std::wstring>& tokens, vx::CommandContext& processor, vx::ResultBuilder& result) {
  StringRun run(command, tokens, processor, result);
  // Start must come first, as it settles the typeText that Check parses. Check gets false because
  // x is content here, not an array name.
  if (run.Start() && run.Check(false)) RewriteWithTemplate(run, text, placement);
}

}  // namespace
}  // namespace vx::strings

// Takes the row and the placement as bare names and qualifies them, so that handlers outside the
// namespace can reach both.
#define VX_APPEND_HANDLER(handler, row, placement)                                                        \
  VX_STRING_HANDLER(handler, vx::strings::RunAppend(vx::strings::row, vx::strings::Placement::placement, text, \
                                                    tokens, processor, result))

// Row and placement are given separately and nothing ties them together: an After row needs After
// here, or its usage text and its effect part ways.
VX_APPEND_HANDLER(RunAppendAfterString, kAppendAfterString, After)
VX_APPEND_HANDLER(RunAppendAfterOddString, kAppendAfterOddString, After)
VX_APPEND_HANDLER(RunAppendAfterEvenString, kAppendAfterEvenString, After)
VX_APPEND_HANDLER(RunAppendBeforeString, kAppendBeforeString, Before)
VX_APPEND_HANDLER(RunAppendBeforeOddString, kAppendBeforeOddString, Before)
VX_APPEND_HANDLER(RunAppendBeforeEvenString, kAppendBeforeEvenString, Before)
