/*
 * Builds the command language's reference texts and worked examples as wide strings. Short texts
 * are joined line by line with Lines; tables start from a title and a header and grow through
 * AppendLine, with PadRight bringing the next column to a fixed place. The functions take no
 * arguments, so that the page tables can hold their addresses, and a new string is built on every
 * call. The wording is typed in by hand and not derived from the code that runs the commands, so a
 * change to a command, a limit or an array name has to be repeated here.
 */
#include "ui/reference_texts.h"

#include <array>
#include <utility>

#include "ui/text_lines.h"

using vx::help::AppendLine;
using vx::help::Lines;
using vx::help::PadRight;

namespace {

using Row = std::pair<const wchar_t*, const wchar_t*>;

// A title line, a header line, then each row's first cell padded to the width and its second cell.
template <size_t N>
std::wstring Table(const wchar_t* title, const wchar_t* header, size_t width, const std::array<Row, N>& rows) {
  // N comes from the array passed in, so tables of different lengths share this code. The width
  // must equal the place of the second title in the header, or the cells stand beside their
  // heading.
  std::wstring text = Lines({title, header});
  for (const auto& [left, right] : rows) AppendLine(text, PadRight(left, width) + right);
  return text;
}

}  // namespace

// Commas decide the line breaks: literals with no comma between them are joined by the compiler
// into one line, as the last three are. Backslashes are doubled for C++, so the page shows It\'s
// and (\\).
std::wstring GetCommandFormatText() {
  return Lines({
      L"  Basic Command Format: vx.commandName [params] [-options]",
      L"  If the param begins with '-' or '^', insert '^' at the beginning of the param(e.g.  vx.gc ^-1w",
      L"vx.abl ^^)",
      L"  If the param or the option value has a whitespace character or a single quotation mark, wrap the "
      L"param or option value in single quotes(e.g., vx.abl 'It\\'s a test. Backslash (\\\\) is an escape "
      L"character.')",
  });
}

// Two leading spaces open a new point. The last string has none because it carries on the sentence
// that the string before it breaks off at "but you".
std::wstring GetStringTypeSyntaxText() {
  return Lines({
      L"  stringType:  @<builtInRegex>, /<regex>/[<mode>], :<literalString>",
      L"  The same for the columnType and lineFilter.",
      L"  In some condition, you can use a builtInRegex without '@'(e.g. vx.gc 1pw  vx.rs i #<01> etc, but you",
      L"can't do that in this situation: vx.gl pw, 'pw' will be explained as an arrayName, not a builtInRegex)",
  });
}

std::wstring GetBuiltInRegexTableText() {
  struct Entry {
    const wchar_t *name, *longName, *regex;
  };
  static constexpr Entry kEntries[] = {
      {L"pw", L"programWord", L"[_a-zA-Z0-9\\u0080-\\uFFFF]+, or quotedString, or comment"},
      {L"w", L"word", L"[_a-zA-Z0-9]+"},
      {L"v", L"visibleString", L"[\\u0021-\\u007E\\u0080-\\uFFFF]+"},
      {L"b", L"blankString", L"[ \\t]+"},
      {L"q", L"quotedString", L"doubleQuotedString or singleQuotedString"},
      {L"dq", L"doubleQuotedString", L"double quoted string"},
      {L"sq", L"singleQuotedString", L"single quoted string"},
      {L"p", L"punctuationString", L"[\\u0021-\\u002F\\u003A-\\u0040\\u005B-\\u0060\\u007B-\\u007E]+"},
      {L"d", L"digitalString", L"\\d+"},
      {L"i", L"int", L"[+-]?\\d+"},
      {L"f", L"float", L"[+-]?((\\.\\d+)|(\\d+(\\.\\d+)?))"},
      {L"a", L"lowerCaseLetterString", L"[a-z]+"},
      {L"A", L"upperCaseLetterString", L"[A-Z]+"},
      {L"aA", L"letterString", L"[a-zA-Z]+"},
      {L"asc", L"ascString", L"[\\u0000-\\u007F]+"},
      {L"nonAsc", L"nonAscString", L"[\\u0080-\\uFFFF]+"},
      {L"cjk", L"cjkString", L"a string consisting of cjk characters. cjk: Chinese, Japanese, Korean."},
      {L"z", L"cjkString", L"same as cjk"},
      {L"ch", L"char", L"single character"},
  };
  std::wstring text = Lines({L"BuiltIn Regexes:", L"name--    longName--            regexOrDescription--"});
  // For "pw" the long name starts at 10 and the regex at 10 + 22 = 32, under the third title of
  // the header. The longest long names have 21 characters, leaving a single space; a longer one
  // needs a larger width here and in the header.
  for (const Entry& entry : kEntries) AppendLine(text, PadRight(entry.name, 10) + PadRight(entry.longName, 22) + entry.regex);
  return text;
}

// The count must match the rows. Too many rows do not compile, but too few do: the remaining pairs
// would hold null pointers, which Table would then use as strings.
std::wstring GetKeyWordTableText() {
  static constexpr std::array<Row, 23> kRows = {{
      {L"##", L"#"},
      {L"#<0>", L"0, 1, 2, 3..."},
      {L"#<1>", L"1, 2, 3, 4..., etc"},
      {L"#0", L"same as #<0>"},
      {L"#1", L"same as #<1>, etc"},
      {L"#<uuid>", L"uuid, format: xxxxxxxx-xxxxxxxx-xxxxxxxx-xxxxxxxx"},
      {L"#<guid>", L"same as uuid"},
      {L"#<nl>", L"new line(\\r\\n on Windows)"},
      {L"#<a>", L"a, b, c..."},
      {L"#<b>", L"b, c, d..., etc"},
      {L"#<A>", L"A, B, C..."},
      {L"#<B>", L"B, C, D..., etc"},
      {L"$$", L"$"},
      {L"$<a.1>", L"the first column of array a"},
      {L"$<a.2>", L"the second column of array a, etc"},
      {L"$a.1", L"same as $<a.1>"},
      {L"$a.2", L"same as $<a.2>, etc"},
      {L"$<a>", L"same as $<a.1>"},
      {L"$a", L"same as $<a>"},
      {L"$<0>", L"group 0 of the capturing groups(the entire match)"},
      {L"$<1>", L"group 1 of the capturing groups, etc"},
      {L"$0", L"same as $<0>"},
      {L"$1", L"same as $<1>, etc"},
  }};
  // 16 is the place of "description--" in the header: "word--" and ten spaces.
  return Table(L"Key Words:", L"word--          description--", 16, kRows);
}

// As with the key words, the 7 has to change together with the rows.
std::wstring GetOperationTableText() {
  static constexpr std::array<Row, 7> kRows = {{
      {L"up", L"convert the target to uppercase"},
      {L"low", L"convert the target to lowercase"},
      {L"trim", L"trim the target"},
      {L"ltrim", L"left trim the target"},
      {L"rtrim", L"right trim the target"},
      {L"quo", L"wrap the target in double quotes"},
      {L"squo", L"wrap the target in single quotes"},
  }};
  // 18 is "operation--" (11 characters) and seven spaces.
  return Table(L"Operations:", L"operation--       description--", 18, kRows);
}

// Each paragraph is one string made of adjacent literals; a comma put between two of them would
// break the line there. The limits of 100 lines and 20000 characters are repeated in the th<n>
// entry of the temporary array table, so change both together.
std::wstring GetArrayNotesText() {
  return Lines({
      L"  In here, an array is a container for the text data. Some commands (e.g., vx.gc, vx.gac, vx.gbc, "
      L"vx.gl, vx.gs, etc.) will extract texts from the copied text and store them in a one-dim or two-dim "
      L"array. Maximum 1000 arrays. When the number of arrays exceeds 1000, the longest unused array will be "
      L"deleted automatically.",
      L"  Array naming rules: starts with letter or '_', consisting of [_a-zA-Z0-9]. Array names starting "
      L"with 't' or '_' are reserved names, so don't use these names to name an array in a command line.",
      L"  The arrays whose names start with 't' will not be stored in the database. They are volatile (be "
      L"overridden easily), so be careful when using these arrays.",
      L"  The Copied text without Vorn Command and lines<100 and length<20000 will be processed in various "
      L"ways. And the different processed results will be pushed into the corresponding temporary arrays for "
      L"subsequent reference. The original text in the clipboard is unaffected.",
  });
}

// Descriptions differ in their number of lines, so each entry holds a list of them, broken by hand
// where the text should wrap.
std::wstring GetTempArrayTableText() {
  struct Entry {
    const wchar_t* name;
    std::initializer_list<const wchar_t*> lines;
  };
  // An initializer_list only refers to its strings. Initialised in place like this, the lists
  // behind the entries live as long as the static table; entries filled in later from temporary
  // lists would be left pointing at dead arrays.
  static const Entry kEntries[] = {
      {L"tc", {L"//get all columns of Program Words from the copied text, and store them in this array."}},
      {L"tx", {L"//split each line by '\\t', and store them in this array, especially for the text from excel."}},
      {L"tl", {L"//get all lines from the copied text, and store them in this array."}},
      {L"tlo", {L"//get odd lines from the copied text, and store them in this array."}},
      {L"tle", {L"//get even lines from the copied text, and store them in this array."}},
      {L"tltrim",
       {L"//get all lines from the copied text, and trim each line(remove the leading and trailing",
        L"whitespace), and store them in this array."}},
      {L"tlquo",
       {L"//get all lines from the copied text, and wrap each line in double quotes, and store them",
        L"in this array."}},
      {L"tlsquo",
       {L"//get all lines from the copied text, and wrap each line in single quotes, and store them",
        L"in this array."}},
      {L"ts", {L"//get all Program Words from the copied text, and store them in this array."}},
      {L"tso", {L"//get odd Program Words from the copied text, and store them in this array."}},
      {L"tse", {L"//get even Program Words from the copied text, and store them in this array."}},
      {L"tfile",
       {L"//when user copy some files, the names and the paths of the files will be stored", L"in this array."}},
      {L"th<n>",
       {L"//the last n items of clipboard history, only the copied text without Vorn Command and",
        L"lines<100 and length<20000 will be pushed into this array. Maximum 50 items. Some",
        L"applications may disturb this temp array. Please find it out and turn it off when it",
        L"happens if you want to use this temp array."}},
  };
  std::wstring text = Lines({L"Temporary Arrays:", L"name--    description--"});
  for (const Entry& entry : kEntries) {
    bool first = true;
    for (const wchar_t* line : entry.lines) {
      // The name stands on the entry's first line only. Later lines get 12 spaces, not 10, so that
      // they start under the word after the "//": for tltrim, "whitespace)" comes under "get".
      AppendLine(text, (first ? PadRight(entry.name, 10) : std::wstring(12, L' ')) + line);
      first = false;
    }
  }
  return text;
}

// In the examples from here to the end, the last line is the command and the lines above it are
// the sample text. The number in a function's name is the example's place on its page, from left
// to right.
std::wstring GetStringTypeExample1Text() { return Lines({L"int id;", L"string name;", L"string gender;", L"vx.gc @pw a"}); }
// By the regex table v takes in punctuation, so "01." is one match; w would stop before the dot.
std::wstring GetStringTypeExample2Text() {
  return Lines({L"01. this is line1", L"02. this is line2", L"03. this is line3", L"04. this is line4", L"vx.dc 1v"});
}
std::wstring GetStringTypeExample3Text() { return Lines({L"1, 2, 3, 4, 5, 6,", L"vx.rs /\\d+/ #<a>"}); }
// The regex matches the first and third lines, the two with "type==" and a number, and not the two
// with a name.
std::wstring GetStringTypeExample4Text() {
  return Lines({L"if(type==1)", L"    name=\"apple\"", L"else if(type==2)", L"    name=\"banana\"", L"vx.gl /type==\\d+/"});
}
// The colon marks a literal string, here "=". The third line contains it three times, the others
// once.
std::wstring GetStringTypeExample5Text() {
  return Lines({L"id=other code here;", L"name=other code here;", L"gender=a =test=;", L"vx.gac 1:="});
}

// $a refers to an array named a, which this example does not fill; the first string type example
// does.
std::wstring GetKeyWordExample1Text() { return Lines({L"## #<001> #<uuid> $a", L"vx.p 15"}); }
// Each line has two ints, such as the 1 in "1," and the 1 in "line1", so the position in 1i
// matters.
std::wstring GetKeyWordExample2Text() {
  return Lines({L"1, this is line1;", L"2, this is line2;", L"3, this is line3;", L"4, this is line4;",
                L"5, this is line5;", L"vx.rc 1i #<a>"});
}
std::wstring GetKeyWordExample3Text() { return Lines({L"1,2,3,4,5,6,7,8,", L"vx.rs :,  ,#<nl>"}); }
// The same sample as the example before it, with a regex in place of the literal: $0 stands for
// the entire match, so the comma need not be typed again in the replacement.
std::wstring GetKeyWordExample4Text() { return Lines({L"1,2,3,4,5,6,7,8,", L"vx.rs /,/  $0#<nl>"}); }
std::wstring GetKeyWordExample5Text() {
  return Lines({L"this is line8;", L"this is line9;", L"this is line10;", L"this is line11;", L"this is line12;",
                L"vx.aal //$a"});
}

// The fourth character of each line is the letter after "set", such as the e of setempId, so
// uppercase there gives setEmpId.
std::wstring GetOperationExample1Text() {
  return Lines({L"setempId", L"setempName", L"setjob", L"setsalary", L"setcity", L"vx.mc 4ch up"});
}
// The escaped quotes appear as plain ones. The spaces to trim follow the first quote in each line:
// one, three, none, three, one and one.
std::wstring GetOperationExample2Text() {
  return Lines({L"sb.append(\" this is line1\");", L"sb.append(\"   this is line2\");", L"sb.append(\"this is line3\");",
                L"sb.append(\"   this is line4\");", L"sb.append(\" this is line5\");", L"sb.append(\" this is line6\");",
                L"vx.mac 1:\"  ltrim"});
}
// Two of the five lines contain "name=", and on those the second w is the value, apple or banana,
// without the semicolon.
std::wstring GetOperationExample3Text() {
  return Lines({L"if(type==1){", L"    name=apple;", L"else if(type==2){", L"    name=banana;", L"}",
                L"vx.mc 2w quo -l :name="});
}
std::wstring GetOperationExample4Text() {
  return Lines({L"<tr>", L"    <td></td>", L"    <td></td>", L"<tr>", L"vx.ml squo"});
}
// i covers the digits but not the commas, so the separators fall outside the matches.
std::wstring GetOperationExample5Text() {
  return Lines({L"1, 2, 3,", L"4, 5, 6,", L"7, 8, 9,", L"10, 11, 12,", L"13, 14, 15,", L"16, 17, 18,", L"19, 20, 21,",
                L"vx.ms i squo"});
}

std::wstring GetArrayExample1Text() {
  return Lines({L"int id;", L"string name;", L"string gender;", L"date birthDate;", L"vx.gc @pw a"});
}
// b is a run of blanks, so the two spaces in "id  0001" count as one match.
std::wstring GetArrayExample2Text() {
  return Lines({L"id  0001", L"name  jack", L"gender  male", L"city  xx", L"vx.gac 1b a"});
}
std::wstring GetArrayExample3Text() {
  return Lines({L"1, this is test1", L"2, this is test2", L"3, this is test3", L"4, this is test4", L"vx.spc /,/  a"});
}
// A bare name after vx.gl is read as an array name, which is the case that the string type syntax
// text warns about with pw.
std::wstring GetArrayExample4Text() {
  return Lines({L"this is comment1", L"this is comment2", L"this is comment3", L"this is comment4", L"vx.gl a"});
}
// The lines hold two, two and one numbers, so the sample does not form even columns.
std::wstring GetArrayExample5Text() {
  return Lines({L"objs[8],objs[10],", L"objs[12],objs[15],", L"objs[16],", L"vx.gs i a"});
}
