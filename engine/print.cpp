// The print commands: render a content template a number of times, on separate lines (print) or
// joined (printWithNoNewline).
#include "engine/command_context.h"
#include "engine/cmdline.h"
#include "engine/convert.h"
#include "engine/keyword_template.h"
#include "engine/output_budget.h"
#include "engine/usage.h"

namespace {

// What differs between the two print commands; RunPrintVariant does the rest for both. The body
// lines leave out the command's description, which is put in front of them at run time.
struct PrintVariant {
  bool isPrint;  // only print has the -n option
  std::vector<std::wstring> bodyLines;
};

// The line end goes between lines and not after the last, so {"a", "b"} gives "a\r\nb" and an
// empty list gives an empty string.
std::wstring Join(const std::vector<std::wstring>& lines) {
  std::wstring body;
  for (size_t i = 0; i < lines.size(); ++i) body += (i ? lineEnd : L"") + lines[i];
  return body;
}

// Built on the first call and kept, so the reference returned stays valid for later runs.
const PrintVariant& PrintUsage() {
  static const PrintVariant variant{
      true,
      {L"You have 3 ways to specify the content: above the command line, via a param, via an option.",
       L"When there is only one param, it will be explained as <content> if it is not a number and the -c option "
       L"is not specified, otherwise <nTimes>.",
       MakeExampleHeading(1), L"field#<0001>, #<b>, #<uuid>", L"vx.p 6", MakeExampleHeading(2),
       L"private $<test.1> $<test.2>;//$test.3", L"vx.p"}};
  return variant;
}

const PrintVariant& PrintWithNoNewlineUsage() {
  static const PrintVariant variant{
      false,
      {L"you have 3 ways to specify the content: above the command line, via a param, via an option.",
       L"when there is only one param, it will be explained as <content> if it is not a number and the -c option "
       L"is not specified, otherwise <nTimes>.",
       MakeExampleHeading(1), L"'DX#<0000001>', ", L"vx.pnn 6", MakeExampleHeading(2),
       L"vx.pnn 6 '\\'DX#<0000001>\\', '"}};
  return variant;
}

// regex_match must take the whole text, so "12" is a count while "12a", "-3" and an empty string
// are content.
bool IsCount(const std::wstring& text) {
  static const vx::Regex nTimesRegex = vx::CompileRegex(L"\\d+");
  return boost::regex_match(text, nTimesRegex);
}

// Settles content and count from the text above, the parameters and the options, then sizes the
// result and renders the template once per index. Errors go into the result with the usage, and
// nothing is rendered.
void RunPrintVariant(const PrintVariant& variant, std::wstring& text, std::vector<std::wstring>& tokens,
                     vx::CommandContext& processor, vx::ResultBuilder& result) {
  cmdline::parser parser;
  parser.param_names = {L"[<nTimes>]", L"[<content>]"};
  parser.add(L"content", L'c', L"content", L"");
  if (variant.isPrint) parser.add(L"withNoNewline", L'n', L"print with no new line");
  parser.add(L"help", L'h', L"print this message");
  // A copy, because the variant is shared by every run and the description must not pile up in it.
  std::vector<std::wstring> body = variant.bodyLines;
  body.insert(body.begin(), std::wstring(vx::EntryForToken(tokens).description));
  vx::SetUsage(parser, tokens, Join(body));
  // On false the help or the error is already in the result.
  if (!vx::ParseOrExplain(parser, tokens, result)) return;

  // The text above the command line is the default, replaced below by a parameter or by -c.
  std::wstring content = text;
  // Empty means that no count was given, which lets the length of an array decide further down.
  std::wstring countText;
  size_t positionals = parser.rest().size();
  // With -c the first parameter can only be the count, so "vx.p abc -c x" ends as an invalid int
  // instead of printing "abc".
  if (parser.exist(L"content")) {
    content = parser.get<std::wstring>(L"content");
    if (positionals > 0) countText = parser.rest_at(0);
  } else if (positionals >= 2) {
    countText = parser.rest_at(0);
    content = parser.rest_at(1);
  } else if (positionals == 1) {
    (IsCount(parser.rest_at(0)) ? countText : content) = parser.rest_at(0);
  }

  // Eight characters are refused whatever their value, so the conversion below cannot overflow.
  if (countText.size() >= 8) {
    result += vx::ErrorWithUsage(vx::kMaxTimesError, parser);
    return;
  }
  int64_t count = 10;
  if (!countText.empty()) {
    try {
      count = vx::Stoi(countText);
    } catch (const std::invalid_argument&) {
      // Reached with two parameters or with -c, since a lone parameter becomes the count only
      // after IsCount.
      result += vx::ErrorWithUsage(L"invalid int: " + countText, parser);
      return;
    }
  }
  if (count > vx::kMaxTimes) {
    result += vx::ErrorWithUsage(vx::kMaxTimesError, parser);
    return;
  }

  CKeyWordTemplate keyWordTemplate;
  keyWordTemplate.Parse(content, processor);
  // A template over arrays prints once per element of its longest array unless a count is given.
  if (countText.empty() && keyWordTemplate.maxArrayLength != 0) {
    // The clamp keeps each index within the int32_t that RenderTo is given.
    count = static_cast<int64_t>(std::min<uint64_t>(keyWordTemplate.maxArrayLength, INT32_MAX));
  }
  bool separateLines = variant.isPrint && !parser.exist(L"withNoNewline");
  // A long text 100,000 times is terabytes: the result is sized before anything is rendered.
  if (count > 0) {
    // Only a positive count gets here: with zero, items - 1 would wrap around. Three items on
    // separate lines add two line ends, 4 characters, to the rendered length.
    const auto items = static_cast<uint64_t>(count);
    const uint64_t chars =
        keyWordTemplate.RenderedLength(items, NoMatch) + (separateLines ? (items - 1) * lineEnd.size() : 0);
    result.ReserveExactly(chars);
  }
  const MatchContext noMatch;
  for (int64_t i = 0; i < count; ++i) {
    // The break comes before each item but the first, so the output has no trailing line end and
    // agrees with the size reserved above.
    if (separateLines && i > 0) result.AppendLine();
    keyWordTemplate.RenderTo(result, static_cast<int32_t>(i), noMatch);
  }
}

}  // namespace

void RunPrint(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
              vx::ResultBuilder& result) {
  RunPrintVariant(PrintUsage(), text, tokens, processor, result);
}

void RunPrintWithNoNewline(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                           vx::ResultBuilder& result) {
  RunPrintVariant(PrintWithNoNewlineUsage(), text, tokens, processor, result);
}
