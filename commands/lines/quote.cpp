// Quote lines: each selected line escaped and wrapped in double (quote) or single (squote) quotes,
// between a rendered prefix and suffix; every output line is saved as a oneDim array.
#include "engine/command_context.h"
#include "commands/lines/line_frame.h"
#include "commands/lines/line_template.h"
#include "engine/operation.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::lines {
namespace {

struct QuoteCommand {
  LineCommand row;
  wchar_t quote;
  std::wstring defaultPrefix;
};

const std::wstring kDefaultSuffix = L";";

// The declared defaults of prefix and suffix only show in the usage text; -d applies them.
LineCommand QuoteRow(const std::wstring& defaultPrefix, std::vector<Example> examples) {
  return {.form = Form::AllLines,
          .positionalNames = {L"[<prefix>]", L"[<suffix>]"},
          .options = {{L"prefix", L'p', L"add prefix", defaultPrefix},
                      {L"suffix", L's', L"add suffix", kDefaultSuffix},
                      {L"name", L'n', L"array name", L"a"},
                      {L"default", L'd', L"use the default line prefix and suffix"},
                      {L"trim", L't', L"trim the line before the action"}},
          .examples = std::move(examples)};
}

const QuoteCommand kQuote{
    QuoteRow(L"    str+=", {{{L"this is test1", L"this is \"test2\"", L"this is test3"}, L"vx.quo"},
                            {{L"this is test1", L"this is test2", L"he said \"hi\""}, L"vx.quo strBuf.append(    ); "}}),
    L'"',
    L"    str+=",
};

const QuoteCommand kSquote{
    QuoteRow(L"    html+=", {{{L"000001", L"000002", L"000003"}, L"vx.squo -s ,"},
                             {{L" <tr><td class=\"tdTitle\">title1</td><td>field1</td></tr>",
                               L" <tr><td class=\"tdTitle\">title2</td><td>field2</td></tr>",
                               L" <tr><td class=\"tdTitle\">title3</td><td>field3</td></tr>"},
                              L"vx.squo -d "}}),
    L'\'',
    L"    html+=",
};

// Prefix and suffix from their options where given; the positionals fill what is missing, the
// prefix first. -d overrides both.
void ResolveAffixes(const QuoteCommand& command, const cmdline::parser& parser, std::wstring& prefix,
                    std::wstring& suffix) {
  bool hasPrefix = parser.exist(L"prefix"), hasSuffix = parser.exist(L"suffix");
  size_t positionals = parser.rest().size();
  if (hasPrefix) prefix = parser.get<std::wstring>(L"prefix");
  if (hasSuffix) suffix = parser.get<std::wstring>(L"suffix");
  if (hasPrefix && !hasSuffix && positionals > 0) suffix = parser.rest_at(0);
  if (!hasPrefix && hasSuffix && positionals > 0) prefix = parser.rest_at(0);
  if (!hasPrefix && !hasSuffix) {
    if (positionals > 0) prefix = parser.rest_at(0);
    if (positionals > 1) suffix = parser.rest_at(1);
  }
  if (parser.exist(L"default")) {
    prefix = command.defaultPrefix;
    suffix = kDefaultSuffix;
  }
}

void RunQuoteLines(const QuoteCommand& command, std::wstring& text, std::vector<std::wstring>& tokens,
                   vx::CommandContext& processor, vx::ResultBuilder& result) {
  LineRun run(command.row, tokens, processor, result);
  if (!run.Start()) return;
  std::wstring prefixText, suffixText;
  ResolveAffixes(command, run.parser, prefixText, suffixText);
  // The name is used as given: quote arrays are not held to identifier-like names.
  std::wstring arrayName = run.parser.get<std::wstring>(L"name");
  // A positional is never the filter here.
  run.filterText = run.parser.get<std::wstring>(L"lineFilter");
  if (!run.PrepareFilter()) return;
  LineTemplate prefix(prefixText, processor), suffix(suffixText, processor);
  bool trim = run.parser.exist(L"trim");

  // Prefix and suffix may copy the line many times over: size the result and the array, which
  // holds every output line, before building them. The filter's answers are kept.
  std::vector<bool> selection;
  uint64_t selected = 0, quotedChars = 0, lineChars = 0;
  run.Walk(text, [&](std::wstring_view line, bool isSelected) {
    selection.push_back(isSelected);
    if (!isSelected) {
      lineChars += line.size();
      return;
    }
    ++selected;
    quotedChars += QuotedLength(trim ? vx::TrimView(line) : line, command.quote);
  });
  lineChars += quotedChars + prefix.TotalLength(selected, quotedChars) + suffix.TotalLength(selected, quotedChars);
  auto array = result.NewArray(kOneDim);
  result.ReserveExactly(lineChars + selection.size() * lineEnd.size());
  result.ReserveArray({.strings = selection.size(), .chars = lineChars});

  std::wstring quoted, renderedSuffix, output;
  ForEachLine(text, [&](std::wstring_view line, long long number) {
    if (!selection[number - 1]) {
      result.AppendLine(line);
      result.Keep(line);
      return;
    }
    quoted.assign(trim ? vx::TrimView(line) : line);
    WrapInQuotes(quoted, command.quote);
    // The suffix is rendered before the prefix, though it is written after it.
    renderedSuffix.clear();
    suffix.RenderNext(renderedSuffix, quoted);
    output.clear();
    prefix.RenderNext(output, quoted);
    output.append(quoted).append(renderedSuffix);
    result.AppendLine(output);
    result.Keep(output);
  });
  processor.SaveArray(arrayName, std::move(array));
}

}  // namespace
}  // namespace vx::lines

VX_LINE_HANDLER(RunQuote, vx::lines::RunQuoteLines(vx::lines::kQuote, text, tokens, processor, result))
VX_LINE_HANDLER(RunSquote, vx::lines::RunQuoteLines(vx::lines::kSquote, text, tokens, processor, result))
