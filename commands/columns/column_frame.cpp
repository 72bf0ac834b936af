/*
 * Takes a column command from its tokens to the state its passes work with. The constructor
 * registers options and usage; Start then parses the tokens, shares the positionals out among the
 * parameters left unset, parses the column types, and creates the finders and the optional line
 * filter. A failed check appends its message and the usage to the result and makes Start return
 * false, at which point the handler has to stop. Reserving space and making arrays belong after
 * Start, since both depend on whether a filter was set.
 */
#include "commands/columns/column_frame.h"

#include <algorithm>

#include "engine/command_context.h"
#include "engine/usage.h"

namespace vx::columns {

namespace {

// Borrows the line commands' usage builder by filling in only sentences and examples. Each closing
// line is preceded by a line end, so the body does not end in one on their account.
std::wstring BuildUsageBody(const std::wstring& description, const ColumnCommand& command) {
  vx::lines::LineCommand usage;
  usage.sentences = command.sentences;
  usage.examples = command.examples;
  std::wstring body =
      vx::lines::BuildUsageBody(command.typeSuffix ? description + L" of <columnType>." : description, usage);
  for (const std::wstring& line : command.closing) body += lineEnd + line;
  return body;
}

}  // namespace

// command, text and tokens are kept by reference and must outlive the run.
ColumnRun::ColumnRun(const ColumnCommand& command, const std::wstring& text, std::vector<std::wstring>& tokens,
                     vx::CommandContext& processor, vx::ResultBuilder& result)
    : processor(processor), result(result), command(command), text(text), tokens(tokens) {
  parser.param_names = command.positionalNames;
  for (const OptionRow& option : command.options) {
    // A row without a default becomes a flag, read with exist(); the others carry a value, read
    // with get().
    if (!option.defaultValue) {
      parser.add(option.name, option.letter, option.description);
    } else if (option.name == L"groupCapture") {
      // Registered with an integer rather than the row's default text, because Start and ParseSpec
      // read it with get<int>.
      parser.add(option.name, option.letter, option.description, 0);
    } else if (option.name == L"trimResult") {
      parser.add(option.name, option.letter, option.description, true);
    } else {
      parser.add(option.name, option.letter, option.description, *option.defaultValue);
    }
  }
  parser.add(L"lineFilter", L'l', L"line filter: @<builtInRegex>, /<regex>/[<mode>], :<literalString>, <grouping>",
             L"");
  parser.add(L"ignoreCaseL", L'I', L"ignore case (for the <lineFilter>)");
  parser.add(L"wholeLine", L'W', L"match the whole line (for the <lineFilter>)");
  parser.add(L"help", L'h', L"print this message");
  vx::SetUsage(parser, tokens, BuildUsageBody(std::wstring(vx::EntryForToken(tokens).description), command));
}

// Start and ParseSpec ask this before querying the parser, since not every command registers the
// same options.
bool ColumnRun::Has(const std::wstring& option) const {
  return std::any_of(command.options.begin(), command.options.end(),
                     [&](const OptionRow& row) { return row.name == option; });
}

void ColumnRun::Fail(const std::wstring& message) { result += vx::ErrorWithUsage(message, parser); }

// An option that was given wins; the positionals fill the parameters left unset, in order. Where
// a lone positional could be the first of them or the further parameter, it is the first when it
// reads as a column specification.
void ColumnRun::Resolve(std::vector<std::wstring>& specTexts) {
  std::vector<std::wstring> specOptions;
  if (command.specs == Specs::One) specOptions = {command.specOption};
  if (command.specs == Specs::Between) specOptions = {L"from", L"to"};

  std::vector<std::wstring*> unset;
  // Must be sized before the loop: unset collects pointers to these elements, and a later resize
  // could leave them dangling.
  specTexts.resize(specOptions.size());
  for (size_t i = 0; i < specOptions.size(); ++i) {
    specTexts[i] = parser.get<std::wstring>(specOptions[i]);
    if (parser.exist(specOptions[i])) continue;
    // Replaces the option's own default, but a positional assigned below still overrides it.
    if (!command.specUnset.empty()) specTexts[i] = command.specUnset;
    unset.push_back(&specTexts[i]);
  }
  x = command.xDefault;
  // A further parameter without an option of its own can only come from a positional, so it counts
  // as unset.
  const bool xUnset = command.hasX && (command.xOption.empty() || !parser.exist(command.xOption));
  if (command.hasX && !xUnset) x = parser.get<std::wstring>(command.xOption);
  if (xUnset) unset.push_back(&x);

  const size_t count = parser.rest().size();
  // With the column and x both unset, a lone "2@pw" becomes the column and x keeps its default,
  // while a lone "foo" becomes x.
  if (count == 1 && xUnset && unset.size() >= 2) {
    std::wstring lone = parser.rest_at(0);
    *(LooksLikeColumnSpec(lone) ? unset.front() : &x) = std::move(lone);
    return;
  }
  // If the column was given by option, unset holds only x, so the first positional goes there.
  // Positionals beyond the unset parameters are not used.
  for (size_t i = 0; i < count && i < unset.size(); ++i) *unset[i] = parser.rest_at(i);
}

bool ColumnRun::ParseSpec(const std::wstring& type) {
  const int group = Has(L"groupCapture") ? parser.get<int>(L"groupCapture") : 0;
  auto spec = std::make_unique<StringTypeSpec>(Has(L"ignoreCase") && parser.exist(L"ignoreCase"),
                                               Has(L"wholeWord") && parser.exist(L"wholeWord"), group,
                                               Has(L"include") && parser.exist(L"include"));
  std::wstring error = spec->Parse(type, processor);
  if (!error.empty()) {
    Fail(error);
    return false;
  }
  // A built-in type's column is its whole match: the group number acts on /regex/ types only.
  if (spec->kind == 0) spec->groupCapture = 0;
  // Held by unique_ptr so that a spec keeps its address when the vector grows; the finders refer
  // to it.
  specs.push_back(std::move(spec));
  return true;
}

bool ColumnRun::Start() {
  if (!vx::ParseOrExplain(parser, tokens, result)) return false;
  std::vector<std::wstring> specTexts;
  Resolve(specTexts);

  std::wstring error;
  if (command.xIsArrayName && !ValidateArrayName(x, error)) {
    Fail(error);
    return false;
  }
  if (Has(L"groupCapture") && parser.get<int>(L"groupCapture") < 0) {
    Fail(L"groupCapture can not be negative");
    return false;
  }

  // The type preset stands wherever a specification holds only a number.
  std::vector<std::wstring> types(specTexts.size(), command.typePreset);
  if (command.splitSpec) {
    if (!specTexts.empty()) nth = command.nthPreset;
    if (specTexts.size() > 1) mth = command.mthPreset;
    // With nthPreset 1, "3" sets nth to 3 and keeps the preset type, while "@pw" keeps nth at 1
    // and sets the type.
    if (!specTexts.empty()) SplitColumnSpec(specTexts[0], nth, types[0]);
    if (specTexts.size() > 1) SplitColumnSpec(specTexts[1], mth, types[1]);
  } else {
    // The text is taken whole as the type, and nth and mth stay 0, which ForEach treats as every
    // column.
    types = specTexts;
  }
  for (const std::wstring& type : types) {
    if (!ParseSpec(type)) return false;
  }
  // Built once all types have parsed, in the order of specs: for Specs::Between, finders[0] is
  // "from" and finders[1] is "to".
  finders.reserve(specs.size());
  for (const auto& spec : specs) finders.emplace_back(*spec);

  const std::wstring filterText = parser.get<std::wstring>(L"lineFilter");
  // Without filter text the optional stays empty, and Walk then marks every line as processed.
  if (!filterText.empty()) {
    filter.emplace(parser.exist(L"ignoreCaseL"), parser.exist(L"wholeLine"));
    error = filter->Parse(filterText, processor);
    if (!error.empty()) {
      Fail(error);
      return false;
    }
  }
  return true;
}

void ColumnRun::ReserveForText(bool copiesEveryLine) {
  // How many lines a filter lets through is unknown here, so reserving the full text size could be
  // far too much.
  if (filter && !copiesEveryLine) return;
  // Every line keeps its characters and gains at most a CR before its LF; the last gains a line end.
  result.Reserve(text.size() + Lines() + 2);
}

std::shared_ptr<CVornArray> ColumnRun::NewArray(const std::wstring& dimension, size_t cellsPerLine) const {
  auto array = result.NewArray(dimension);
  // Without a filter every line gives an element or a row, of at most the characters of the text.
  if (!filter) {
    // When cellsPerLine is left at 0, a twoDim array reserves rows and characters but no strings.
    if (dimension == kOneDim) result.ReserveArray({.strings = Lines(), .chars = text.size()});
    else result.ReserveArray({.strings = cellsPerLine * Lines(), .chars = text.size(), .rows = Lines()});
  }
  return array;
}

// Counts on first use and caches the answer; the cache is mutable because NewArray is const. The
// text must not change in between.
uint64_t ColumnRun::Lines() const {
  if (!lines) lines = vx::lines::CountLines(text);
  return *lines;
}

// Uses x as the name, so Start has to have resolved it. The array pointer is moved on to the
// processor.
void ColumnRun::Save(std::shared_ptr<CVornArray> array) { processor.SaveArray(x, std::move(array)); }

}  // namespace vx::columns
