// The Commands page's list of all 79 commands, as rows of a table: each row aligns its synopsis
// after the name and its "//" description at the column of its section and group.
#include <array>
#include <vector>

#include "ui/reference_texts.h"
#include "ui/text_lines.h"

namespace {

// One block of rows that share their column positions. A section may span several groups: the
// first carries the section name, and the following ones leave it null and continue under the same
// header after a blank line. Column-Command, for example, has six groups. The two widths place
// only the synopsis and the description; arguments within a synopsis line up through the spaces
// typed into the literals.
struct CommandGroup {
  const wchar_t* section;  // set on the first group of a section, which prints the section header
  // Includes the "vx." that GetCommandListText puts in front. The longest names, such as vx.ltrim
  // and vx.align, take 8 characters, so a width of 10 leaves two spaces.
  size_t nameWidth;
  // Counted from the start of the row, so it must be larger than nameWidth plus the longest
  // synopsis of the group. The rwc row comes to 10 + 72 = 82 characters, and column 84 leaves two
  // spaces before its "//".
  size_t descriptionColumn;
  // Each row: short name, synopsis, description.
  std::vector<std::array<const wchar_t*, 3>> rows;
};


// Groups and rows appear in the text in exactly this order. In the groups with description column
// 60, each argument before [-options] fills 17 characters with its spaces: [<lineFilter>] has 14
// and gets 3 more, [<type>] has 8 and gets 9. A new row there has to keep to this, or its
// arguments fall out of line with its neighbours.
const std::vector<CommandGroup>& CommandGroups() {
  // Built on the first call and never deleted, so the returned reference stays valid until the
  // program ends, even while other static objects are being destroyed. The rows only point to
  // string literals, which need no freeing.
  static const auto* groups = new std::vector<CommandGroup>{
      {L"Help-Command", 10, 57, {{L"h", L"[-options]", L"help"}}},
      {L"Print-Command", 10, 57,
       {{L"p", L"[<n>]  [<content>]     [-options]", L"print"},
        {L"pnn", L"[<n>]  [<content>]     [-options]", L"print with no newline"}}},
      {L"Column-Command", 10, 84,
       {{L"gc", L"[<nth>][<columnType>]  [<arrayName>]    [-options]", L"get column(s)"},
        {L"gac", L"[<nth>][<columnType>]  [<arrayName>]    [-options]", L"get after column"},
        {L"gbc", L"[<nth>][<columnType>]  [<arrayName>]    [-options]", L"get before column"},
        {L"gwc", L"[<nth>][<columnType>]  [<mth>][<columnType>]  [<arrayName>]   [-options]", L"get between columns"}}},
      {nullptr, 10, 84,
       {{L"rc", L"[<nth>][<columnType>]  [<replacement>]  [-options]", L"replace column(s)"},
        {L"rac", L"[<nth>][<columnType>]  [<replacement>]  [-options]", L"replace after column"},
        {L"rbc", L"[<nth>][<columnType>]  [<replacement>]  [-options]", L"replace before column"},
        {L"rwc", L"[<nth>][<columnType>]  [<mth>][<columnType>]  [<replacement>] [-options]",
         L"replace between columns"}}},
      {nullptr, 10, 84,
       {{L"dc", L"[<nth>][<columnType>]  [-options]", L"delete column(s)"},
        {L"dac", L"[<nth>][<columnType>]  [-options]", L"delete after column"},
        {L"dbc", L"[<nth>][<columnType>]  [-options]", L"delete before column"},
        {L"dwc", L"[<nth>][<columnType>]  [<mth>][<columnType>]   [-options]", L"delete between columns"}}},
      {nullptr, 10, 65,
       {{L"mc", L"[<nth>][<columnType>]  [<operation>]  [-options]", L"modify column(s)"},
        {L"mac", L"[<nth>][<columnType>]  [<operation>]  [-options]", L"modify after column"},
        {L"mbc", L"[<nth>][<columnType>]  [<operation>]  [-options]", L"modify before column"},
        {L"mwc", L"[<nth>][<columnType>]  [<operation>]  [-options]", L"modify between columns"}}},
      {nullptr, 10, 65,
       {{L"aac", L"[<nth>][<columnType>]  [<content>]    [-options]", L"append after column"},
        {L"abc", L"[<nth>][<columnType>]  [<content>]    [-options]", L"append before column"}}},
      {nullptr, 10, 65,
       {{L"gx", L"[<arrayName>]    [-options]", L"get excel data"},
        {L"csv", L"[<arrayName>]    [-options]", L"get csv data"},
        {L"spc", L"[<separator>]    [<arrayName>]    [-options]", L"split column"}}},
      {L"Line-Command", 10, 60,
       {{L"gl", L"[<arrayName>]    [<lineFilter>]   [-options]", L"get lines"},
        {L"gol", L"[<arrayName>]    [-options]", L"get odd lines"},
        {L"gel", L"[<arrayName>]    [-options]", L"get even lines"}}},
      {nullptr, 10, 60,
       {{L"rl", L"[<replacement>]  [<lineFilter>]   [-options]", L"replace lines"},
        {L"rol", L"[<replacement>]  [-options]", L"replace odd lines"},
        {L"rel", L"[<replacement>]  [-options]", L"replace even lines"}}},
      {nullptr, 10, 60,
       {{L"dl", L"[<lineFilter>]   [-options]", L"delete lines"},
        {L"dol", L"[-options]", L"delete odd lines"},
        {L"del", L"[-options]", L"delete even lines"}}},
      {nullptr, 10, 60,
       {{L"ml", L"[<operation>]    [<lineFilter>]   [-options]", L"modify lines"},
        {L"mol", L"[<operation>]    [-options]", L"modify odd lines"},
        {L"mel", L"[<operation>]    [-options]", L"modify even lines"}}},
      {nullptr, 10, 60,
       {{L"aal", L"[<content>]      [<lineFilter>]   [-options]", L"append after lines"},
        {L"aaol", L"[<content>]      [-options]", L"append after odd lines"},
        {L"aael", L"[<content>]      [-options]", L"append after even lines"},
        {L"abl", L"[<content>]      [<lineFilter>]   [-options]", L"append before lines"},
        {L"abol", L"[<content>]      [-options]", L"append before odd lines"},
        {L"abel", L"[<content>]      [-options]", L"append before even lines"}}},
      {nullptr, 10, 60,
       {{L"ial", L"[<content>]      [<lineFilter>]   [-options]", L"insert after lines"},
        {L"iaol", L"[<content>]      [-options]", L"insert after odd lines"},
        {L"iael", L"[<content>]      [-options]", L"insert after even lines"},
        {L"ibl", L"[<content>]      [<lineFilter>]   [-options]", L"insert before lines"},
        {L"ibol", L"[<content>]      [-options]", L"insert before odd lines"},
        {L"ibel", L"[<content>]      [-options]", L"insert before even lines"}}},
      {nullptr, 10, 60,
       {{L"trim", L"[<lineFilter>]   [-options]", L"trim lines"},
        {L"ltrim", L"[<lineFilter>]   [-options]", L"left trim lines"},
        {L"rtrim", L"[<lineFilter>]   [-options]", L"right trim lines"}}},
      {nullptr, 10, 60,
       {{L"rnl", L"[<replacement>]  [<lineFilter>]   [-options]", L"replace new line"},
        {L"dnl", L"[<lineFilter>]   [-options]", L"delete new line"},
        {L"ddl", L"[-options]", L"delete duplicate lines"},
        {L"dbl", L"[-options]", L"delete blank lines"},
        {L"dupe", L"[<nTimes>]       [<lineFilter>]   [-options]", L"duplicate lines"},
        {L"sort", L"[<type>]         [-options]", L"sort lines"},
        {L"rvs", L"[-options]", L"reverse the order of lines"},
        {L"quo", L"[<prefix>]       [<suffix>]       [-options]", L"wrap each line in quotes"},
        {L"squo", L"[<prefix>]       [<suffix>]       [-options]", L"wrap each line in  single quotes"},
        {L"align", L"[-options]", L"align with the first line"}}},
      {L"String-Command", 10, 60,
       {{L"gs", L"[<stringType>]   [<arrayName>]    [-options]", L"get strings"},
        {L"gos", L"[<stringType>]   [<arrayName>]    [-options]", L"get odd strings"},
        {L"ges", L"[<stringType>]   [<arrayName>]    [-options]", L"get even strings"}}},
      {nullptr, 10, 60,
       {{L"rs", L"[<stringType>]   [<replacement>]  [-options]", L"replace strings"},
        {L"ros", L"[<stringType>]   [<replacement>]  [-options]", L"replace odd strings"},
        {L"res", L"[<stringType>]   [<replacement>]  [-options]", L"replace even strings"}}},
      {nullptr, 10, 60,
       {{L"ms", L"[<stringType>]   [<operation>]    [-options]", L"modify strings"},
        {L"mos", L"[<stringType>]   [<operation>]    [-options]", L"modify odd strings"},
        {L"mes", L"[<stringType>]   [<operation>]    [-options]", L"modify even strings"}}},
      {nullptr, 10, 60,
       {{L"aas", L"[<stringType>]   [<content>]      [-options]", L"append after strings"},
        {L"aaos", L"[<stringType>]   [<content>]      [-options]", L"append after odd strings"},
        {L"aaes", L"[<stringType>]   [<content>]      [-options]", L"append after even strings"},
        {L"abs", L"[<stringType>]   [<content>]      [-options]", L"append before strings"},
        {L"abos", L"[<stringType>]   [<content>]      [-options]", L"append before odd strings"},
        {L"abes", L"[<stringType>]   [<content>]      [-options]", L"append before even strings"}}},
      {nullptr, 10, 60, {{L"sps", L"[<separator>]    [<arrayName>]    [-options]", L"split string"}}},
      {L"Other-Command", 8, 60,
       {{L"up", L"[-options]", L"uppercase the text"}, {L"low", L"[-options]", L"lowercase the text"}}},
  };
  return *groups;
}

// "=" x 23, the section name, and "=" up to 88 characters.
std::wstring SectionHeader(const std::wstring& name) {
  constexpr size_t kHeaderWidth = 88, kLead = 23;
  std::wstring header(kLead, L'=');
  header += name;
  // Column-Command has 14 characters, so 23 + 14 = 37 are in place and 51 more follow. The
  // subtraction is unsigned: a section name may have at most 65 characters, or the count would
  // wrap round to a huge number.
  header.append(kHeaderWidth - header.size(), L'=');
  return header;
}

}  // namespace

// Builds the whole text anew on each call, in one pass over the groups: title, then for each group
// an optional section header, its rows and a separating blank line. Only the table behind it is
// kept between calls.
std::wstring GetCommandListText() {
  using vx::help::AppendLine;
  using vx::help::PadRight;
  // 38 spaces centre the 12 characters of the title over section headers 88 wide: (88 - 12) / 2 =
  // 38. A change to the header width needs a new count here.
  std::wstring text = vx::help::Lines({L" ", std::wstring(38, L' ') + L"Command List", L" "});
  const auto& groups = CommandGroups();
  for (size_t g = 0; g < groups.size(); ++g) {
    const CommandGroup& group = groups[g];
    // The null check has to come first, since SectionHeader takes a std::wstring and one cannot be
    // made from a null pointer.
    if (group.section) AppendLine(text, SectionHeader(group.section));
    for (const auto& [name, synopsis, description] : group.rows) {
      // The name is a plain pointer to characters, so the prefix is made a std::wstring first; two
      // such pointers cannot be joined with +. For the up command, with nameWidth 8, the synopsis
      // starts at column 8 and the row is 18 characters long.
      std::wstring row = PadRight(std::wstring(L"vx.") + name, group.nameWidth) + synopsis;
      // Pads the finished row as a whole, not the synopsis alone, so the "//" lands on the same
      // column whatever the name's length. The up row goes from 18 characters to 60 before its
      // description.
      AppendLine(text, PadRight(row, group.descriptionColumn) + L"//" + description);
    }
    // Separates the groups only, so the 22 groups get 21 blank lines and none follows the last
    // row.
    if (g + 1 < groups.size()) AppendLine(text, L"");
  }
  return text;
}
