// Split string: the text is cut into pieces at every hit of a separator, by default line by line,
// trimmed and without empty pieces; the pieces become the result, one a line, and a oneDim array.
#include "engine/command_context.h"
#include "commands/strings/string_frame.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::strings {
namespace {

const StringCommand kSplitString{
    .positionalNames = {L"[<separator>]", L"[<arrayName>]"},
    .options = {{L"separator", L's', L"separator: @<builtInRegex>, /<regex>/[<mode>], :<literalString>.", L"/,/"},
                {L"newLineAsSeparator", L'n', L"newline as a separator too", true},
                {L"trimResult", L't', L"trim the result", true},
                {L"removeEmptyItem", L'r', L"remove empty item", true},
                {L"ignoreCase", L'i', L"ignore case", {}},
                {L"wholeWord", L'w', L"whole word (when the <separator> is :<literalString>) ", {}}},
    .typeOption = L"separator",
    .typeDefault = L"/,/",
    .xDefault = L"a",
    .sentences = {kTypeLine,
                  L"when there is only one param, it will be explained as <separator> if it begins with [@/:] and "
                  L"option -s is not specified, otherwise <arrayName>."},
    .examples = {{{L"field01,field02,,field04,", L"field05,field06,field07,field08"}, L"vx.sps :, "},
                 {{L"field1  field2  field3", L"field4  field5"}, L"vx.sps /\\s+/ a"}},
};

void RunSplit(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
              vx::ResultBuilder& result) {
  StringRun run(kSplitString, tokens, processor, result);
  if (!run.Start() || !run.Check(true)) return;
  const bool byLine = run.parser.get<bool>(L"newLineAsSeparator");
  const bool trim = run.parser.get<bool>(L"trimResult");
  const bool removeEmpty = run.parser.get<bool>(L"removeEmptyItem");
  // A literal split of the whole text leaves its last piece open, as the text was.
  const bool openEnd = !byLine && run.spec.kind == 2;

  auto array = result.NewArray(kOneDim);
  const std::wstring_view all(text);
  vx::BuildResult(result, text.size(), [&](auto& out) {
    auto keep = [&](std::wstring_view piece, bool last) {
      if (trim) piece = vx::TrimView(piece);
      if (removeEmpty && piece.empty()) return;
      out.Append(piece);
      if (!(last && openEnd)) out.Append(lineEnd);
      out.Keep(piece);
    };
    auto splitUnit = [&](size_t begin, size_t end) {
      size_t start = begin;
      WalkHits(text, begin, end, run.spec, out, [&](const Hit& hit) {
        keep(all.substr(start, hit.position - start), false);
        start = hit.position + hit.length;
      });
      keep(all.substr(start, end - start), true);
    };
    if (!byLine) {
      splitUnit(0, text.size());
      return;
    }
    for (size_t begin = 0; begin < text.size();) {
      size_t lineEndAt = text.find(L'\n', begin);
      const size_t next = lineEndAt == std::wstring::npos ? text.size() : lineEndAt + 1;
      size_t end = lineEndAt == std::wstring::npos ? text.size() : lineEndAt;
      if (end > begin && text[end - 1] == L'\r') --end;
      splitUnit(begin, end);
      begin = next;
    }
  });
  processor.SaveArray(run.x, std::move(array));
}

}  // namespace
}  // namespace vx::strings

VX_STRING_HANDLER(RunSplitString, vx::strings::RunSplit(text, tokens, processor, result))
