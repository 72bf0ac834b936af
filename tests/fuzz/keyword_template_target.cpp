// Content templates: parsed once, rendered per item, and measured without rendering.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/keyword_template.h"
#include "engine/regex.h"
#include "fuzz_targets.h"
#include "standalone_processor.h"

namespace vx::fuzz {

namespace {

constexpr size_t kMaxItems = 40;

// One processor for the run, holding a list "a" and a table "b" for templates to refer to; the
// templates only read it.
test::StandaloneProcessor& Processor() {
  static test::StandaloneProcessor* processor = [] {
    auto* p = new test::StandaloneProcessor;
    auto list = std::make_shared<CVornArray>();
    list->dimension = kOneDim;
    list->items = std::vector<std::wstring>{L"x", L"yy", L"", L"\xD800z"};
    p->CacheArray(L"a", list);
    auto table = std::make_shared<CVornArray>();
    table->dimension = kTwoDim;
    table->rows = std::vector<std::vector<std::wstring>>{{L"1", L"22"}, {}, {L"333", L"", L"4"}};
    p->CacheArray(L"b", table);
    return p;
  }();
  return *processor;
}

}  // namespace

int KeywordTemplate(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t items = data[0] % kMaxItems;
  const std::wstring content = ReadClipboardText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

  CKeyWordTemplate keywords;
  try {
    keywords.Parse(content, Processor());
  } catch (const std::invalid_argument&) {
    return 0;  // a number in a keyword that is no number
  } catch (const std::out_of_range&) {
    return 0;  // or one out of range
  }
  // Rendered lengths, with no match and with a literal hit, come to what the measure says.
  const std::wstring hit = content.substr(0, content.size() % 5);
  const MatchContext none, literal(hit);
  uint64_t plain = 0, withHit = 0;
  for (size_t i = 0; i < items; ++i) {
    plain += keywords.Render(static_cast<int32_t>(i), none).size();
    withHit += keywords.Render(static_cast<int32_t>(i), literal).size();
  }
  Require(keywords.RenderedLength(items, NoMatch) == plain, "a template renders as long as it measures");
  Require(keywords.RenderedLength(items, LiteralHit, hit.size() * items) == withHit,
          "a template with a literal hit renders as long as it measures");
  // With a regex match every group reference renders whatever the match holds.
  static const Regex anything = CompileRegex(L"(.)(x)?");
  RegexMatchResults match;
  if (boost::regex_search(content, match, anything)) keywords.Render(0, MatchContext(match));
  return 0;
}

}  // namespace vx::fuzz
