/*
 * A command row and the typed tokens become a decision for each line of the text. The constructor
 * registers the options and the usage, Start parses them and settles x and filterText,
 * PrepareFilter builds the filter, and the walks then ask Selects about each line. The order
 * matters: Selects takes a missing filter as accepting every line, so walking an all-lines command
 * before PrepareFilter would ignore the filter the user typed.
 */
#include "commands/lines/line_frame.h"

#include <algorithm>

#include "engine/usage.h"

namespace vx::lines {

// The static is local so that it is built on first use: rows in other files take this address
// during their own static initialization, when a namespace-level regex might not exist yet.
const vx::Regex& ArrayNameParamRegex() {
  static const vx::Regex pattern = vx::CompileRegex(L"[_a-zA-Z].*");
  return pattern;
}
// With a whole match the first character decides: `3,1-2`, `/x/` and `:name` pass, `abc` and an
// empty string do not.
const vx::Regex& LineFilterParamRegex() {
  static const vx::Regex pattern = vx::CompileRegex(L"[-/@:0-9].*");
  return pattern;
}
const vx::Regex& BlankLineRegex() {
  static const vx::Regex pattern = vx::CompileRegex(L"^\\s+$");
  return pattern;
}
// A sign or an empty value fails, so `-3` is not a count.
const vx::Regex& NTimesDigitsRegex() {
  static const vx::Regex pattern = vx::CompileRegex(L"[0-9]+");
  return pattern;
}

bool MatchesWhole(const std::wstring& value, const vx::Regex& pattern) { return boost::regex_match(value, pattern); }

std::wstring BuildUsageBody(const std::wstring& description, const LineCommand& command) {
  return BuildUsageBody(description, command.sentences, command.examples);
}

// The pieces are gathered first so that line ends fall only between them, with none after the
// last.
std::wstring BuildUsageBody(const std::wstring& description, const std::vector<std::wstring>& sentences,
                            const std::vector<Example>& examples) {
  std::vector<std::wstring> pieces{description};
  pieces.insert(pieces.end(), sentences.begin(), sentences.end());
  int n = 0;
  for (const Example& example : examples) {
    pieces.push_back(MakeExampleHeading(++n));
    pieces.insert(pieces.end(), example.sampleLines.begin(), example.sampleLines.end());
    pieces.push_back(example.commandLine);
  }
  std::wstring body;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) body += lineEnd;
    body += pieces[i];
  }
  return body;
}

// The row and the tokens are held by reference and must outlive the run.
LineRun::LineRun(const LineCommand& command, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                 vx::ResultBuilder& result)
    : processor(processor), result(result), command(command), tokens(tokens) {
  parser.param_names = command.positionalNames;
  for (const OptionRow& option : command.options) {
    if (option.defaultValue) {
      parser.add(option.name, option.letter, option.description, *option.defaultValue);
    } else {
      parser.add(option.name, option.letter, option.description);
    }
  }
  // Other forms lack these three options, which is why Resolve tests the form before asking for
  // lineFilter.
  if (command.form == Form::AllLines) {
    parser.add(L"lineFilter", L'l', L"line filter: @<builtInRegex>, /<regex>/[<mode>], :<literalString>, <grouping>",
               L"");
    parser.add(L"ignoreCase", L'i', L"match ignore case, this is a supplemental option for the -l option");
    parser.add(L"wholeLine", L'w', L"match whole line, this is a supplemental option for the -l option");
  }
  parser.add(L"help", L'h', L"print this message");
  vx::SetUsage(parser, tokens, BuildUsageBody(std::wstring(vx::EntryForToken(tokens).description), command));
}

bool LineRun::Start() {
  if (!vx::ParseOrExplain(parser, tokens, result)) return false;
  Resolve();
  return true;
}

// Options win over positionals, and a positional fills only what no option has set. x starts from
// the row's default, so it keeps that when nothing is given.
void LineRun::Resolve() {
  x = command.xDefault;
  const size_t count = parser.rest().size();
  const bool hasFilterOption = command.form == Form::AllLines && parser.exist(L"lineFilter");
  const bool hasXOption = !command.xOption.empty() && parser.exist(command.xOption);
  if (hasFilterOption) filterText = parser.get<std::wstring>(L"lineFilter");
  if (hasXOption) x = parser.get<std::wstring>(command.xOption);

  switch (command.rule) {
    case ParamRule::None:
      break;
    case ParamRule::FilterOnly:
      if (!hasFilterOption && count > 0) filterText = parser.rest_at(0);
      break;
    case ParamRule::XOnly:
      if (!hasXOption && count > 0) x = parser.rest_at(0);
      break;
    case ParamRule::XAndFilter:
      // With both options given, positionals are ignored.
      if (hasFilterOption && hasXOption) break;
      if (hasFilterOption) {
        if (count > 0) x = parser.rest_at(0);
      } else if (hasXOption) {
        if (count > 0) filterText = parser.rest_at(0);
      } else if (count >= 2) {
        x = parser.rest_at(0);
        filterText = parser.rest_at(1);
      } else if (count == 1) {
        std::wstring lone = parser.rest_at(0);
        // For `vx.gl 21` the array-name pattern fails on the digit, so 21 becomes the filter and x
        // stays "a". Both matching kinds dereference loneRegex, so their rows must set it.
        bool isX = command.lone == LoneParam::IsX ||
                   (command.lone == LoneParam::IsXWhenMatches && MatchesWhole(lone, *command.loneRegex)) ||
                   (command.lone == LoneParam::IsFilterWhenMatches && !MatchesWhole(lone, *command.loneRegex));
        (isX ? x : filterText) = std::move(lone);
      }
      break;
  }
}

// The message is appended, not put in place of the result, so checks belong before any output.
void LineRun::Fail(const std::wstring& message) { result += vx::ErrorWithUsage(message, parser); }

bool LineRun::PrepareFilter() {
  // This return also keeps forms without filter options from asking for ignoreCase and wholeLine,
  // as long as their filterText stays empty.
  if (filterText.empty()) return true;
  filter.emplace(parser.exist(L"ignoreCase"), parser.exist(L"wholeLine"));
  std::wstring error = filter->Parse(filterText, processor);
  if (error.empty()) return true;
  Fail(error);
  return false;
}

// Numbers start at 1 and count every line, blank ones too.
bool LineRun::Selects(std::wstring_view line, long long number) const {
  switch (command.form) {
    case Form::Odd:
      return number % 2 == 1;
    case Form::Even:
      return number % 2 == 0;
    case Form::WholeText:
      return true;
    case Form::AllLines:
      break;
  }
  return !filter || filter->Match(line, number);
}

// For the odd lines of "ab\ncd\nef" this gives count 2, chars 4 and allChars 6. Line ends and a
// dropped CR are not in the sums, so callers add their own.
LineRun::Selection LineRun::Select(std::wstring_view text) const {
  Selection selection;
  Walk(text, [&](std::wstring_view line, bool selected) {
    selection.selected.push_back(selected);
    selection.allChars += line.size();
    if (!selected) return;
    ++selection.count;
    selection.chars += line.size();
  });
  return selection;
}

bool LineRun::Begin(const std::wstring& text) {
  if (!Start() || !PrepareFilter()) return false;
  Reserve(text);
  return true;
}

// This must agree with ForEachLine: "a\nb" and "a\nb\n" both count 2, and "\n" counts 1.
uint64_t CountLines(std::wstring_view text) {
  if (text.empty()) return 0;
  // Searching from one line feed to the next is many times faster than testing every character.
  uint64_t breaks = 0;
  for (size_t at = text.find(L'\n'); at != std::wstring_view::npos; at = text.find(L'\n', at + 1)) ++breaks;
  return text.back() == L'\n' ? breaks : breaks + 1;
}

// For "a\nb" this reserves 3 + 2 + 2 = 7 characters, where two lines ending in CR LF take 6.
void LineRun::Reserve(const std::wstring& text) {
  // A line end may grow from "\n" to "\r\n", and the last line gains one.
  result.Reserve(text.size() + CountLines(text) + 2);
}

}  // namespace vx::lines
