/*
 * Turns a typed string command into a checked run and rewrites text through a template. The
 * constructor registers a row's options and usage on the parser, Start settles typeText and x from
 * the tokens, and Check turns typeText into the spec that the hit walk reads. The order is fixed,
 * because each step needs what the one before it stored in the run. A failed step leaves its
 * message in the result, so callers return without walking.
 */
#include "commands/strings/string_frame.h"

#include <algorithm>
#include <stdexcept>

#include "engine/regex.h"
#include "engine/usage.h"

namespace vx::strings {

namespace {

// A lone positional that begins like a string type is one.
const vx::Regex& StringTypeParamRegex() {
  static const vx::Regex pattern = vx::CompileRegex(L"[@/:].*");
  return pattern;
}

bool HasOption(const StringCommand& command, const std::wstring& name) {
  return std::any_of(command.options.begin(), command.options.end(),
                     [&](const OptionRow& row) { return row.name == name; });
}

}  // namespace

bool IsWholeWordHit(std::wstring_view text, size_t position, size_t length) {
  // Both neighbours must be word characters for a side to fail: "bar" in "foobar" fails on "o" and
  // "b", while "(x" in "f(x)" passes. The position test comes first so that text[position - 1] is
  // not read at the start.
  if (position != 0 && vx::IsWordChar(text[position]) && vx::IsWordChar(text[position - 1])) return false;
  const size_t end = position + length;
  if (end < text.size() && vx::IsWordChar(text[end - 1]) && vx::IsWordChar(text[end])) return false;
  return true;
}

std::vector<OptionRow> MatchOptions(const OptionRow* own, const std::wstring& ignoreCaseText) {
  std::vector<OptionRow> rows{
      {L"stringType", L's', L"stringType: @<builtInRegex>, /<regex>/[<mode>], :<literalString>.", L"@pw"}};
  if (own) rows.push_back(*own);
  rows.push_back({L"groupCapture", L'g', L"group capture (when the <stringType> is /<regex>/[<mode>]) ", 0});
  rows.push_back({L"ignoreCase", L'i', ignoreCaseText, {}});
  rows.push_back({L"wholeWord", L'w', L"whole word (when the <stringType> is :<literalString>) ", {}});
  return rows;
}

StringRun::StringRun(const StringCommand& command, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                     vx::ResultBuilder& result)
    : processor(processor), result(result), command(command), tokens(tokens) {
  parser.param_names = command.positionalNames;
  for (const OptionRow& row : command.options) {
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            parser.add(row.name, row.letter, row.description);
          } else {
            parser.add(row.name, row.letter, row.description, value);
          }
        },
        row.value);
  }
  parser.add(L"help", L'h', L"print this message");
  vx::SetUsage(parser, tokens,
               vx::lines::BuildUsageBody(std::wstring(vx::EntryForToken(tokens).description), command.sentences, command.examples));
}

bool StringRun::Start() {
  if (!vx::ParseOrExplain(parser, tokens, result)) return false;
  Resolve();
  return true;
}

// An option typed by name wins, and the first positional then fills whichever of the two is still
// open; further positionals are ignored.
void StringRun::Resolve() {
  typeText = command.typeDefault;
  x = command.xDefault;
  const size_t count = parser.rest().size();
  const bool hasType = parser.exist(command.typeOption);
  const bool hasX = !command.xOption.empty() && parser.exist(command.xOption);
  if (hasType) typeText = parser.get<std::wstring>(command.typeOption);
  if (hasX) x = parser.get<std::wstring>(command.xOption);
  if (hasType && hasX) return;
  if (hasType) {
    if (count > 0) x = parser.rest_at(0);
  } else if (hasX) {
    if (count > 0) typeText = parser.rest_at(0);
  } else if (count >= 2) {
    typeText = parser.rest_at(0);
    x = parser.rest_at(1);
  } else if (count == 1) {
    // A lone "@d" becomes the type and a lone "up" becomes x. std::move is only a cast, so the
    // match still reads the whole string before the assignment takes it.
    std::wstring lone = parser.rest_at(0);
    (boost::regex_match(lone, StringTypeParamRegex()) ? typeText : x) = std::move(lone);
  }
}

bool StringRun::Fail(const std::wstring& message) {
  result += vx::ErrorWithUsage(message, parser);
  return false;
}

bool StringRun::Check(bool arrayName) {
  std::wstring error;
  if (arrayName && !ValidateArrayName(x, error)) return Fail(error);
  int groupCapture = 0;
  // The parser is asked only for an option the row registered; split lists no groupCapture and
  // keeps 0.
  if (HasOption(command, L"groupCapture")) {
    groupCapture = parser.get<int>(L"groupCapture");
    if (groupCapture < 0) return Fail(L"groupCapture can not be negative");
  }
  spec = StringTypeSpec(parser.exist(L"ignoreCase"), parser.exist(L"wholeWord"), groupCapture, false);
  error = spec.Parse(typeText, processor);
  if (!error.empty()) return Fail(error);
  return true;
}

void RewriteWithTemplate(StringRun& run, const std::wstring& text, Placement placement) {
  CKeyWordTemplate tpl;
  tpl.Parse(run.x, run.processor);
  RewriteHits(run, text, [&] {
    // Each pass gets its own index and context, so a measuring pass does not shift the numbering:
    // the first rendering has index 0 in both. The parsed template is shared by reference.
    return [&, index = int32_t{0}, context = HitContext()](const Hit& hit, std::wstring& piece) mutable {
      if (placement == Placement::After) piece += hit.text;
      tpl.RenderTo(piece, index++, context.Of(hit.match, hit.text));
      if (placement == Placement::Before) piece += hit.text;
    };
  });
}

// Reached, for example, with group 1 of /(a)|b/ on the text "b", where the match leaves the group
// unset.
void ThrowInvalidPosition() { throw std::out_of_range("invalid string position"); }

}  // namespace vx::strings
