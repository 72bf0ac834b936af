// Append and insert lines: the content template goes at the end or start of each selected line,
// or becomes a line of its own after or before it.
#include "commands/lines/line_frame.h"
#include "commands/lines/line_template.h"
#include "commands/lines/samples.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::lines {
namespace {

// One routine serves the twelve handlers at the end: each constant row pairs a LineCommand, which
// drives parsing and line selection, with a Placement, which tells the template walk where the
// content goes. A handler passes its row to RunAppendInsert, which parses through LineRun and goes
// on to RunTemplateWalk only when parsing succeeds. The rows are built during static
// initialization from the samples and the option row declared ahead of them, so those must stay
// earlier in the file.
const std::vector<std::wstring> kDeclarations = {L"private int id;", L"private string name;",
                                                 L"private string gender;"};
// Only the second and fourth lines contain "name", the literal that the `:name` examples below
// filter on.
const std::vector<std::wstring> kTabbedBranches = {L"if(type==0){", L"\tname=\"apple\";", L"else if(type==1){;",
                                                   L"\tname=\"banana\";", L"}"};
// The same code indented by four spaces, so that the inserted comments in the examples, which also
// start with four spaces, line up with it.
const std::vector<std::wstring> kSpacedBranches = {L"if(type==0){", L"    name=\"apple\";", L"else if(type==1){;",
                                                   L"    name=\"banana\";", L"}"};
const std::vector<std::wstring> kThreeLines = NumberedLines(L"this is line", 3);
const std::vector<std::wstring> kFourLines = NumberedLines(L"this is line ", 4);

// The empty default is what makes this an option with a value: LineRun registers a row without one
// as a flag, and `-c text` would then carry no content. The default itself does not reach X, since
// Resolve reads the option only when it was given.
const OptionRow kContentOption{L"content", L'c', L"content, especially when the <content> begins with '-' character",
                               L""};

// A lone positional is content even if it looks like a filter: `:name` alone would be added to
// every line. In `'//this is comment#<1>' :name` the first becomes X and the second the filter. To
// filter with no content given, the filter has to come through -l, which leaves X empty.
LineCommand AllLines(std::vector<Example> examples) {
  return {.form = Form::AllLines,
          .positionalNames = {L"[<content>]", L"[<lineFilter>]"},
          .options = {kContentOption},
          .rule = ParamRule::XAndFilter,
          .xOption = L"content",
          .lone = LoneParam::IsX,
          .examples = std::move(examples)};
}

// These forms select by line number, so no filter options are registered and positionals after the
// first are ignored.
LineCommand OddEven(Form form, const wchar_t* commandLine) {
  return {.form = form,
          .positionalNames = {L"[<content>]"},
          .options = {kContentOption},
          .rule = ParamRule::XOnly,
          .xOption = L"content",
          .examples = {{kFourLines, commandLine}}};
}

// LineRun keeps a reference to the command, so a row has to outlive the run made from it; the
// namespace-level constants below do.
struct Row {
  LineCommand command;
  Placement placement;
};

const Row kAppendAfterLine{AllLines({{kDeclarations, L" vx.aal '//this is $<yourArrayName>'"},
                                     {kTabbedBranches, L" vx.aal  '//this is comment#<1>' :name"}}),
                           Placement::AppendAfter};
const Row kAppendAfterOddLine{OddEven(Form::Odd, L" vx.aaol ';//this is content#1'"), Placement::AppendAfter};
const Row kAppendAfterEvenLine{OddEven(Form::Even, L" vx.aael ';//this is content#1'"), Placement::AppendAfter};
const Row kAppendBeforeLine{AllLines({{kDeclarations, L" vx.abl 'line#1  '"},
                                      {kTabbedBranches, L" vx.abl  //  :name"}}),
                            Placement::AppendBefore};
const Row kAppendBeforeOddLine{OddEven(Form::Odd, L" vx.abol //"), Placement::AppendBefore};
const Row kAppendBeforeEvenLine{OddEven(Form::Even, L" vx.abel //"), Placement::AppendBefore};
const Row kInsertAfterLine{AllLines({{kThreeLines, L" vx.ial '  //this is content#1'"},
                                     {kSpacedBranches, L" vx.ial  '    //this is content#<1>' :name"}}),
                           Placement::InsertAfter};
const Row kInsertAfterOddLine{OddEven(Form::Odd, L" vx.iaol '// #<uuid>'"), Placement::InsertAfter};
const Row kInsertAfterEvenLine{OddEven(Form::Even, L" vx.iael '// #<uuid>'"), Placement::InsertAfter};
const Row kInsertBeforeLine{AllLines({{kThreeLines, L" vx.ibl '  //this is content#1'"},
                                      {kSpacedBranches, L" vx.ibl  '    //this is content#<1>' :name"}}),
                            Placement::InsertBefore};
const Row kInsertBeforeOddLine{OddEven(Form::Odd, L" vx.ibol '//this is content#1'"), Placement::InsertBefore};
const Row kInsertBeforeEvenLine{OddEven(Form::Even, L" vx.ibel '//this is content#1'"), Placement::InsertBefore};

// Unlike LineRun::Begin, this neither prepares the filter nor reserves the result: RunTemplateWalk
// gets the run with X and the filter text resolved but the filter not yet parsed.
void RunAppendInsert(const Row& row, std::wstring& text, std::vector<std::wstring>& tokens,
                     vx::CommandContext& processor, vx::ResultBuilder& result) {
  LineRun run(row.command, tokens, processor, result);
  if (run.Start()) RunTemplateWalk(run, text, row.placement);
}

}  // namespace
}  // namespace vx::lines

// The names text, tokens, processor and result are the parameters of the function that
// VX_LINE_HANDLER defines, so they have to change together with that macro. The row is qualified
// here because the handlers stand outside the namespace.
#define VX_APPEND_INSERT(handler, row) \
  VX_LINE_HANDLER(handler, vx::lines::RunAppendInsert(vx::lines::row, text, tokens, processor, result))

// The handlers have external linkage, unlike the rows, so each name must be unique in the program.
VX_APPEND_INSERT(RunAppendAfterLine, kAppendAfterLine)
VX_APPEND_INSERT(RunAppendAfterOddLine, kAppendAfterOddLine)
VX_APPEND_INSERT(RunAppendAfterEvenLine, kAppendAfterEvenLine)
VX_APPEND_INSERT(RunAppendBeforeLine, kAppendBeforeLine)
VX_APPEND_INSERT(RunAppendBeforeOddLine, kAppendBeforeOddLine)
VX_APPEND_INSERT(RunAppendBeforeEvenLine, kAppendBeforeEvenLine)
VX_APPEND_INSERT(RunInsertAfterLine, kInsertAfterLine)
VX_APPEND_INSERT(RunInsertAfterOddLine, kInsertAfterOddLine)
VX_APPEND_INSERT(RunInsertAfterEvenLine, kInsertAfterEvenLine)
VX_APPEND_INSERT(RunInsertBeforeLine, kInsertBeforeLine)
VX_APPEND_INSERT(RunInsertBeforeOddLine, kInsertBeforeOddLine)
VX_APPEND_INSERT(RunInsertBeforeEvenLine, kInsertBeforeEvenLine)
