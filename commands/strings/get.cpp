// Get strings: the selected hits become the result, one a line, and a oneDim array (default "a").
#include "engine/command_context.h"
#include "commands/strings/string_frame.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::strings {
namespace {

const wchar_t kLoneTypeOrArray[] =
    L"when there is only one param, it will be explained as <stringType> if it begins with [@/:] and option -s is "
    L"not specified, otherwise <arrayName>.";

// An example command followed by the note on using the array it saved.
std::wstring WithArrayNote(const std::wstring& commandLine, const std::wstring& arrayName) {
  return commandLine + lineEnd + L"--Note: you can use the array as below," + lineEnd + L"$<" + arrayName + L">," +
         lineEnd + L"vx.p";
}

StringCommand GetCommand(Selection selection, const wchar_t* which, std::vector<vx::lines::Example> examples) {
  return {.selection = selection,
          .positionalNames = {L"[<stringType>]", L"[<arrayName>]"},
          .options = MatchOptions(nullptr),
          .xDefault = L"a",
          .sentences = {std::wstring(L"by default(<stringType> = @pw), it will get all ") + which +
                            L"Program Words, and store them in an array named a.",
                        kTypeLine, kLoneTypeOrArray},
          .examples = std::move(examples)};
}

const StringCommand kGetString = GetCommand(
    Selection::Every, L"",
    {{{L"<option value=\"1\" class=\"mp4\">MP4</option><option value=\"2\" class=\"pdf\">PDF</option>",
       L"<option value=\"4\" class=\"pic\">PIC</option>"},
      L"vx.gs /value=\"(\\d+)\"/ val -g 1"},
     {{L"field0001, field0002, field0003, field0004, field0005"},
      WithArrayNote(L"vx.gs @d", L"val")}});
const StringCommand kGetOddString =
    GetCommand(Selection::Odd, L"odd ", {{{L"int id, string name, string gender"}, L"vx.gos"}});
const StringCommand kGetEvenString = GetCommand(
    Selection::Even, L"even ",
    {{{L"int id, string name, string gender"},
      WithArrayNote(L"vx.ges @w list", L"list")}});

void RunGet(const StringCommand& command, std::wstring& text, std::vector<std::wstring>& tokens,
            vx::CommandContext& processor, vx::ResultBuilder& result) {
  StringRun run(command, tokens, processor, result);
  if (!run.Start() || !run.Check(true)) return;
  auto array = result.NewArray(kOneDim);
  // Matches do not overlap, so the text's length bounds the hits' characters, but for groups found
  // by a look-ahead: those can each reach far beyond their match, and a result that outruns the
  // text that fast is measured before it is built.
  result.ReserveArray({.chars = text.size()});
  vx::BuildResult(result, text.size(), [&](auto& out) {
    unsigned long long n = 0;
    WalkHits(text, 0, text.size(), run.spec, out, [&](const Hit& hit) {
      if (!Selects(command.selection, ++n)) return;
      out.Append(hit.text);
      out.Append(lineEnd);
      out.Keep(hit.text);
    });
  });
  processor.SaveArray(run.x, std::move(array));
}

}  // namespace
}  // namespace vx::strings

VX_STRING_HANDLER(RunGetString, vx::strings::RunGet(vx::strings::kGetString, text, tokens, processor, result))
VX_STRING_HANDLER(RunGetOddString, vx::strings::RunGet(vx::strings::kGetOddString, text, tokens, processor, result))
VX_STRING_HANDLER(RunGetEvenString,
                  vx::strings::RunGet(vx::strings::kGetEvenString, text, tokens, processor, result))
