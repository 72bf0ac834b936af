// The help and reference texts, word for word and in their layout rules.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

#include "ui/help_texts.h"
#include "ui/language.h"
#include "ui/reference_texts.h"
#include "ui/tab_titles.h"

namespace {

// Cuts only at the pair "\r\n", so a lone "\r" or "\n" stays inside its line. Empty lines in the
// middle are kept, while a break at the very end adds no empty last line: "a\r\n\r\nb\r\n" gives
// "a", "" and "b". An empty text gives no lines.
std::vector<std::wstring> SplitLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  for (size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  // After a closing break start equals text.size() and nothing is added; otherwise the unfinished
  // last line still counts.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Puts a language code into the global uiLanguage for one block. The destructor puts the former
// value back even when a failed ASSERT returns early, so one test's language does not leak into
// the next.
class LanguageScope {
 public:
  // The old value has to be copied in the initialiser list, before the body overwrites the global.
  explicit LanguageScope(const std::wstring& code) : saved(uiLanguage) { uiLanguage = code; }
  ~LanguageScope() { uiLanguage = saved; }

 private:
  std::wstring saved;
};

// 3076 and 4100 have the same low ten bits (4) as 2052 and 1028, and 2057 the same (9) as 1033. A
// lookup that compared just those primary language bits would give them a named code instead of
// "others".
TEST(UiLanguage, WholeIdentifierChoosesTheCode) {
  const std::pair<int, const wchar_t*> cases[] = {{2052, L"zh_cn"}, {1028, L"zh_tw"}, {1033, L"en_us"},
                                                  {3076, L"others"}, {4100, L"others"}, {2057, L"others"},
                                                  {0, L"others"}};
  for (const auto& [id, code] : cases) EXPECT_EQ(LanguageCodeFor(id), code) << id;
}

// The getters are called afresh under each code, so a title that began to depend on uiLanguage
// would fail here. The blanks around the words are part of the titles and are compared exactly.
TEST(UiTexts, TabTitlesAreTheSameInEveryLanguage) {
  for (const wchar_t* code : {L"", L"zh_cn", L"zh_tw", L"en_us", L"others"}) {
    LanguageScope scope(code);
    EXPECT_EQ(GetGeneralTabTitle(), L"    General    ");
    EXPECT_EQ(GetQuickStart1TabTitle(), L"  Quick Start 1  ");
    EXPECT_EQ(GetQuickStart2TabTitle(), L"  Quick Start 2  ");
    EXPECT_EQ(GetExamplesTabTitle(), L"    Examples    ");
    EXPECT_EQ(GetCommandsTabTitle(), L"    Commands    ");
    EXPECT_EQ(GetStringTypesTabTitle(), L"  String Types  ");
    EXPECT_EQ(GetKeyWordsTabTitle(), L"  Key Words  ");
    EXPECT_EQ(GetOperationsTabTitle(), L"  Operations  ");
    EXPECT_EQ(GetArraysTabTitle(), L"    Arrays    ");
    EXPECT_EQ(GetHelpTabTitle(), L"    Help    ");
  }
}

// The Chinese wording hangs on the exact code zh_cn; the other codes tried here, zh_tw among them,
// get the English wording.
TEST(UiTexts, OnlyChinesePrcGetsTheChineseGeneralTexts) {
  {
    LanguageScope scope(L"zh_cn");
    const auto intro = SplitLines(GetGeneralIntroText());
    EXPECT_EQ(intro[1], std::wstring(19, L' ') + L"简介  ");
    EXPECT_EQ(intro[3].substr(0, 4), L"    ");
    EXPECT_NE(intro[3].find(L"Vastrode"), std::wstring::npos);
    EXPECT_EQ(GetGeneralUsageText(),
              L"基本用法：\r\n"
              L"   在需要处理的文本的后面输入命令行，然后复制文本以及命令行，粘贴（粘贴的操作对于一些命令是非必需的，如vx.gl, vx.gc, vx.gs）。\r\n"
              L"   当该软件在后台运行时，您可以在该系统下的任何文本编辑器或IDE中使用这些命令。\r\n\r\n");
  }
  // The upper-case ZH_CN is in the list to pin down that the code is compared with regard to case.
  for (const wchar_t* code : {L"", L"zh_tw", L"en_us", L"others", L"ZH_CN"}) {
    LanguageScope scope(code);
    const auto intro = SplitLines(GetGeneralIntroText());
    // Three title lines plus five paragraphs, each followed by an empty line, make 3 + 5 * 2 = 13.
    // The loop below reads up to index 4 + 2 * 4 = 12, so a shorter text must stop the test here.
    ASSERT_EQ(intro.size(), 13u) << code;
    EXPECT_EQ(intro[0], L" ");
    EXPECT_EQ(intro[1], L"             Brief Introduction");
    EXPECT_EQ(intro[2], L" ");
    for (int p = 0; p < 5; ++p) {
      // The third character is compared with itself, so this really checks that the first two are
      // blanks. With the next check it demands an indent of exactly two.
      EXPECT_EQ(intro[3 + 2 * p].substr(0, 3), L"  " + intro[3 + 2 * p].substr(2, 1)) << p;
      EXPECT_NE(intro[3 + 2 * p][2], L' ') << p;
      EXPECT_EQ(intro[4 + 2 * p], L"") << p;
    }
    EXPECT_NE(intro[3].find(L"And most importantly, learn once, use anywhere."), std::wstring::npos);
    // rfind with position 0 can match at the start alone, which makes it a prefix test.
    EXPECT_EQ(intro[7].rfind(L"  Implementation principle:", 0), 0u);
    EXPECT_EQ(GetGeneralUsageText(),
              L"Basic Usage:\r\n"
              L"  Enter a command line at the end of the text which needs to be processed, then copy the text and "
              L"the command line, and paste (the paste operation is not necessary for some commands, such as "
              L"vx.gl, vx.gc, vx.gs).\r\n"
              L"  With this software running in the background, you can use its commands in any text editor or IDE "
              L"on this Operating System.\r\n\r\n");
  }
}

// The steps depend on each other's wording: the commands in steps 1 and 2 store into arrays a and
// b, and step 3 prints from those names. Renaming an array in one text means changing the others
// and the explanation too.
TEST(UiTexts, QuickStartTextsWordForWord) {
  EXPECT_EQ(GetQuickStart1Step1Text(),
            L"private int empNo;\r\nprivate string empName;\r\nprivate string gender;\r\nprivate date birthDate;\r\n"
            L"private string job;\r\nprivate int manager;\r\nprivate int salary;\r\nvx.gc @pw a\r\n");
  EXPECT_EQ(GetQuickStart1Step2Text(),
            L"this is comment1\r\nthis is comment2\r\nthis is comment3\r\nthis is comment4\r\nthis is comment5\r\n"
            L"this is comment6\r\nthis is comment7\r\nvx.gl b\r\n");
  EXPECT_EQ(GetQuickStart1Step3Text(), L"$<a.2> $a.3=($a.2)objs[#0];//$b\r\nvx.p\r\n");
  EXPECT_EQ(GetQuickStart1ExplanationText(),
            L" \r\n               Explanation\r\n \r\ngc:  get columns\r\n@pw: Program Word\r\ngl:  get lines\r\n"
            L"p:   print\r\n------------------------------\r\n \r\n"
            L"  In step 1, get all columns of Program Word from the copied text, and store them in a two-dim array "
            L"named a.\r\n\r\n"
            L"  In step 2, get all lines from the copied text, and store them in a one-dim array named b.\r\n\r\n"
            L"  In step 3, batch print, using the contents of array a and array b.\r\n");
  // Each line of the query ends with a blank before its break, and those blanks are part of the
  // expected text.
  EXPECT_EQ(GetQuickStart2Step1Text(),
            L"SELECT e.emp_no, \r\n       e.emp_name, \r\n       e.gender, \r\n       e.birth_date, \r\n"
            L"       e.job, \r\n       e.manager \r\nFROM   emp e \r\nWHERE  e.emp_name LIKE '%jack%' \r\n");
  EXPECT_EQ(GetQuickStart2Step2Text(), L"sb.append($tlquo);\r\nvx.p\r\n");
  // The line after the dashes is empty here, while in the first explanation it holds one blank.
  // The two must not be made alike without changing the texts themselves.
  EXPECT_EQ(GetQuickStart2ExplanationText(),
            L" \r\n               Explanation\r\n \r\np:  print\r\n------------------------------\r\n\r\n"
            L"  In step 1, the copied text has no Vorn Command and lines<100 and length<20000, Vastrode wraps each "
            L"line of the copied text in double quotes and stores the processed results in a temporary array named "
            L"tlquo in background.\r\n\r\n"
            L"  In step 2, batch print, using the contents of the temporary array tlquo.\r\n");
}

TEST(UiTexts, AboutTextEndsWithTheDonationAddress) {
  const auto lines = SplitLines(GetAboutText());
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], L"Version: 1.1.3");
  EXPECT_EQ(lines[1], L"Sqlite Version: 3.22.0");
  EXPECT_EQ(lines[2], L"Regex Grammar: Boost's ECMAScript grammar");
  // The value starts at column 12, after the padded label. This check and the next fix the
  // alignment and leave the name itself open.
  EXPECT_EQ(lines[3].substr(0, 12), L"Author:     ");
  EXPECT_NE(lines[3][12], L' ');
  EXPECT_EQ(lines[4], L"Website:    https://vastrode.example");
  EXPECT_EQ(lines[5], L"Tutorial:   https://vastrode.example/tutorial");
  EXPECT_EQ(lines[6], L"Donate:     https://vastrode.example/donate");
  // SplitLines would give the same seven lines if a break followed the last one, so the raw end of
  // the text is checked as well.
  EXPECT_EQ(GetAboutText().substr(GetAboutText().size() - 6), L"donate");
}

// The about text is not in the list, since it ends without a break.
TEST(UiTexts, EveryOtherTextEndsWithALineBreak) {
  const std::function<std::wstring()> getters[] = {
      GetGeneralIntroText, GetGeneralUsageText, GetQuickStart1Step1Text, GetQuickStart1ExplanationText,
      GetQuickStart2Step1Text, GetCommandFormatText, GetCommandListText, GetStringTypeSyntaxText,
      GetBuiltInRegexTableText, GetKeyWordTableText, GetOperationTableText, GetArrayNotesText,
      GetTempArrayTableText, GetStringTypeExample1Text, GetKeyWordExample5Text, GetOperationExample5Text,
      GetArrayExample5Text};
  for (const auto& getter : getters) {
    const std::wstring text = getter();
    // On a text shorter than two characters the unsigned size() - 2 below would wrap round and
    // substr would throw, so the test stops here first.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), L"\r\n");
  }
}

TEST(UiTexts, CommandListRowsAndSections) {
  const auto lines = SplitLines(GetCommandListText());
  EXPECT_EQ(lines[0], L" ");
  EXPECT_EQ(lines[1], std::wstring(38, L' ') + L"Command List");
  EXPECT_EQ(lines[2], L" ");
  int rows = 0, headers = 0;
  for (const auto& line : lines) {
    if (line.rfind(L"=======================", 0) == 0) {
      ++headers;
      // The wide line is narrowed character by character just so that it can be printed in the
      // failure message, which suits plain ASCII headers.
      EXPECT_EQ(line.size(), 88u) << std::string(line.begin(), line.end());
    }
    if (line.rfind(L"vx.", 0) == 0) ++rows;
  }
  EXPECT_EQ(rows, 79);
  EXPECT_EQ(headers, 6);
  // "vx.low  [-options]" is 18 characters long, so 60 - 18 = 42 blanks put the "//" at column 60.
  EXPECT_EQ(lines.back(), L"vx.low  [-options]" + std::wstring(60 - 18, L' ') + L"//lowercase the text");
  // Finds the first row for a command. The blank after the name keeps "p" from matching "vx.pnn".
  // An unknown name gives an empty string, in which a search for "//" finds nothing and the column
  // check fails.
  auto row = [&](const std::wstring& name) {
    for (const auto& line : lines)
      if (line.rfind(L"vx." + name + L" ", 0) == 0) return line;
    return std::wstring();
  };
  // The longest arguments of this row end at column 82, and two blanks then bring its "//" to
  // column 84, the same as for gc, rwc and dwc below.
  EXPECT_EQ(row(L"gwc"),
            L"vx.gwc    [<nth>][<columnType>]  [<mth>][<columnType>]  [<arrayName>]   [-options]  //get between "
            L"columns");
  EXPECT_EQ(row(L"pnn"), L"vx.pnn    [<n>]  [<content>]     [-options]              //print with no newline");
  // Zero-based columns where the "//" of a row starts. The table has no single comment column: the
  // sampled rows use 57, 60, 65 and 84.
  const std::pair<const wchar_t*, size_t> columns[] = {{L"h", 57},    {L"p", 57},   {L"gc", 84},  {L"rwc", 84},
                                                       {L"dwc", 84},  {L"mc", 65},  {L"aac", 65}, {L"spc", 65},
                                                       {L"gl", 60},   {L"align", 60}, {L"sps", 60}, {L"up", 60}};
  // The message shows the code of the first letter alone, so gc and gl both appear as 103; the
  // expected column helps to tell them apart.
  for (const auto& [name, column] : columns) EXPECT_EQ(row(name).find(L"//"), column) << int(name[0]);
  // The two blanks before "single" belong to the expected text.
  EXPECT_EQ(row(L"squo").substr(60), L"//wrap each line in  single quotes");
  // Sections: header right after the title block, and one empty line after every group but the last.
  EXPECT_EQ(lines[3], std::wstring(23, L'=') + L"Help-Command" + std::wstring(53, L'='));
  // The first group has one line, index 4, between its header and this empty line. In both headers
  // the signs fill up to 88: 23 + 12 + 53 and 23 + 13 + 52.
  EXPECT_EQ(lines[5], L"");
  EXPECT_EQ(lines[6], std::wstring(23, L'=') + L"Print-Command" + std::wstring(52, L'='));
}

// The counts include the lines above the entries: in the regex table the column heads are at index
// 1 and the entries run from 2 to 20. Each size is asserted before fixed indexes are read.
TEST(UiTexts, ReferenceTablesHaveTheirRows) {
  const auto regexes = SplitLines(GetBuiltInRegexTableText());
  ASSERT_EQ(regexes.size(), 21u);
  EXPECT_EQ(regexes[1], L"name--    longName--            regexOrDescription--");
  EXPECT_EQ(regexes[2], L"pw        programWord           [_a-zA-Z0-9\\u0080-\\uFFFF]+, or quotedString, or comment");
  EXPECT_EQ(regexes[16], L"asc       ascString             [\\u0000-\\u007F]+");
  EXPECT_EQ(regexes[20], L"ch        char                  single character");
  const auto keyWords = SplitLines(GetKeyWordTableText());
  ASSERT_EQ(keyWords.size(), 25u);
  EXPECT_EQ(keyWords[9], L"#<nl>           new line(\\r\\n on Windows)");
  EXPECT_EQ(keyWords[24], L"$1              same as $<1>, etc");
  const auto operations = SplitLines(GetOperationTableText());
  ASSERT_EQ(operations.size(), 9u);
  EXPECT_EQ(operations[1], L"operation--       description--");
  EXPECT_EQ(operations[8], L"squo              wrap the target in single quotes");
  const auto temps = SplitLines(GetTempArrayTableText());
  ASSERT_EQ(temps.size(), 22u);
  EXPECT_EQ(temps[3], L"tx        //split each line by '\\t', and store them in this array, especially for the text "
                      L"from excel.");
  // A long description runs on over indented lines, so the 22 lines are not 22 arrays: this entry
  // breaks off at "Command and".
  EXPECT_EQ(temps[18], L"th<n>     //the last n items of clipboard history, only the copied text without Vorn "
                       L"Command and");
  EXPECT_EQ(temps[21], L"            happens if you want to use this temp array.");
  EXPECT_EQ(SplitLines(GetArrayNotesText()).size(), 4u);
  EXPECT_EQ(SplitLines(GetCommandFormatText())[2], L"vx.abl ^^)");
  // Once C++ has read the literal, the text holds \' and (\\), the escapes as a user would type
  // them.
  EXPECT_NE(GetCommandFormatText().find(L"vx.abl 'It\\'s a test. Backslash (\\\\) is an escape character.')"),
            std::wstring::npos);
}

// Runs of blanks inside the commands, such as the two between the commas in example 3, would be
// lost if the texts were tidied, so they are compared exactly.
TEST(UiTexts, ExamplesKeepTheirInnerBlanks) {
  EXPECT_EQ(GetKeyWordExample3Text(), L"1,2,3,4,5,6,7,8,\r\nvx.rs :,  ,#<nl>\r\n");
  EXPECT_EQ(GetKeyWordExample4Text(), L"1,2,3,4,5,6,7,8,\r\nvx.rs /,/  $0#<nl>\r\n");
  EXPECT_EQ(GetArrayExample3Text(),
            L"1, this is test1\r\n2, this is test2\r\n3, this is test3\r\n4, this is test4\r\nvx.spc /,/  a\r\n");
  // The expected ending is 21 characters long, counting both line breaks and the two blanks before
  // ltrim; a change to the literal needs the same change to the 21.
  EXPECT_EQ(GetOperationExample2Text().substr(GetOperationExample2Text().size() - 21), L"\r\nvx.mac 1:\"  ltrim\r\n");
  EXPECT_EQ(GetArrayExample2Text(), L"id  0001\r\nname  jack\r\ngender  male\r\ncity  xx\r\nvx.gac 1b a\r\n");
  EXPECT_EQ(GetStringTypeExample4Text(),
            L"if(type==1)\r\n    name=\"apple\"\r\nelse if(type==2)\r\n    name=\"banana\"\r\nvx.gl /type==\\d+/\r\n");
  EXPECT_EQ(GetOperationExample3Text(),
            L"if(type==1){\r\n    name=apple;\r\nelse if(type==2){\r\n    name=banana;\r\n}\r\nvx.mc 2w quo -l :name=\r\n");
}

}  // namespace
