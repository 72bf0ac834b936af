/*
 * Builds the help and about texts, a new wide string on each call. The introduction and the basic
 * usage come in English or Chinese, chosen by IsChineseInterface when the getter runs, so a
 * changed language shows the next time the text is fetched; the other getters return English in
 * either case. The quick start steps are samples that lean on each other, as later steps print
 * from arrays that earlier ones fill.
 */
#include "ui/help_texts.h"

#include "engine/constants.h"
#include "ui/language.h"
#include "ui/text_lines.h"

using vx::help::AppendLine;
using vx::help::Lines;
using vx::help::PadRight;

namespace {

// Built during static initialisation, so the explanation getters must not be called from another
// file's static initialisers.
const std::wstring kExplanationRule(30, L'-');

// Each list item is one paragraph. Literals with no comma between them are joined by the compiler,
// so a space has to stand inside the quotes at each join, and a dropped comma would merge two
// items. The limits of 100 lines and 20000 characters are also written in ChineseIntro and
// GetQuickStart2ExplanationText and have to agree in all three.
std::wstring EnglishIntro() {
  return Lines({
      L" ",
      L"             Brief Introduction",
      L" ",
      L"  Vastrode is a cross-editor plugin for text editors and IDEs, based on clipboard listening and "
      L"command line parsing. While it runs in the background, you can use its commands in any text editor "
      L"or IDE of the operating system, without switching windows. The commands and their syntax are "
      L"straightforward and easy to learn. And most importantly, learn once, use anywhere.",
      L"",
      L"  In-place batch processing, and a large storage for the extracted contents: batch print; batch "
      L"processing of lines or columns (extraction, insertion, deletion, replacement, modification, append "
      L"before/after lines/columns); batch processing of strings (extraction, replacement, modification). "
      L"The extracted contents are stored in named arrays for later reference, which strengthens batch "
      L"print and batch replacement.",
      L"",
      L"  Implementation principle: Vastrode keeps listening to the changes of the clipboard. When the last "
      L"line of the copied text starts with \"vx.\", it is a command line; the processed result is pushed "
      L"to the clipboard and overwrites the copied text (a data extraction command also stores its result "
      L"in a named array). When the last line of the copied text does not begin with \"vx.\", and the text "
      L"has fewer than 100 lines and fewer than 20000 characters, it is pre-processed into the temporary "
      L"arrays (tc, tl, tlquo, th, etc.), and the text in the clipboard is not changed. The arrays can then "
      L"be referred to in batch print and batch replacement.",
      L"",
      L"  Regular expressions can be used, and they are enhanced: the nth match of each line can be stored "
      L"in a one-dim array, all matches of each line in a two-dim array, and the contents positioned by a "
      L"regex can be processed in place.",
      L"",
      L"  A group of commonly used built-in regexes positions lines, columns and strings quickly and saves "
      L"you from writing regular expressions. For other positioning, give a regular expression or a literal "
      L"string.",
      L"",
  });
}

// Follows EnglishIntro paragraph by paragraph, so a change to one belongs in the other too.
// Chinese needs no space where two literals join.
std::wstring ChineseIntro() {
  return Lines({
      L" ",
      L"                   简介  ",
      L" ",
      L"    Vastrode 是一个基于剪贴板监听和命令行解析的跨编辑器插件，适用于各种文本编辑器和IDE。当它在后台运行时，"
      L"您可以在操作系统的任何文本编辑器或IDE中使用它的命令，而无需切换窗口。命令及其语法简单直观，易于学习。"
      L"最重要的是，一次学习，随处使用。",
      L"",
      L"    就地批处理，以及对提取内容的大容量存储：批量打印；对行或列的批处理（提取、插入、删除、替换、修改、"
      L"在行/列的前后追加）；对字符串的批处理（提取、替换、修改）。提取的内容存储在命名数组中以供以后引用，"
      L"这增强了批量打印和批量替换的功能。",
      L"",
      L"    实现原理：Vastrode 持续监听剪贴板的变化。复制的文本的最后一行以\"vx.\"开头时，它是一个命令行；"
      L"处理的结果被推送到剪贴板并覆盖复制的文本（数据提取命令还会把结果存储在一个命名数组中）。复制的文本的"
      L"最后一行不以\"vx.\"开头，并且文本少于100行、少于20000个字符时，它会被预处理并存入临时数组（tc、tl、"
      L"tlquo、th等），剪贴板中的文本不变。之后可以在批量打印和批量替换中引用这些数组。",
      L"",
      L"    可以使用正则表达式，并且正则表达式得到了增强：每一行的第n个匹配可以存入一维数组，每一行的所有匹配"
      L"可以存入二维数组，正则表达式定位的内容可以被就地处理。",
      L"",
      L"    一组常用的内置正则表达式可以快速定位行、列和字符串，省去编写正则表达式的麻烦。对于其他的定位，"
      L"用户可以给出一个正则表达式或一个字面字符串。",
      L"",
  });
}

}  // namespace

std::wstring GetGeneralIntroText() { return IsChineseInterface() ? ChineseIntro() : EnglishIntro(); }

// Unlike the introduction, both languages are kept in this one function; a change to the usage has
// to be made in both lists.
std::wstring GetGeneralUsageText() {
  if (IsChineseInterface()) {
    return Lines({
        L"基本用法：",
        L"   在需要处理的文本的后面输入命令行，然后复制文本以及命令行，粘贴（粘贴的操作对于一些命令是非必需的，"
        L"如vx.gl, vx.gc, vx.gs）。",
        L"   当该软件在后台运行时，您可以在该系统下的任何文本编辑器或IDE中使用这些命令。",
        L"",
    });
  }
  return Lines({
      L"Basic Usage:",
      L"  Enter a command line at the end of the text which needs to be processed, then copy the text and "
      L"the command line, and paste (the paste operation is not necessary for some commands, such as vx.gl, "
      L"vx.gc, vx.gs).",
      L"  With this software running in the background, you can use its commands in any text editor or IDE "
      L"on this Operating System.",
      L"",
  });
}

// The command has to be the last line, since by the introduction's rule that is where Vastrode
// looks for it. The seven declarations above it supply array a, which step 3 combines with the
// seven lines of step 2.
std::wstring GetQuickStart1Step1Text() {
  return Lines({L"private int empNo;", L"private string empName;", L"private string gender;",
                L"private date birthDate;", L"private string job;", L"private int manager;", L"private int salary;",
                L"vx.gc @pw a"});
}

std::wstring GetQuickStart1Step2Text() {
  std::wstring text;
  // Makes comment1 to comment7, one for each declaration in step 1; the two counts belong
  // together.
  for (int i = 1; i <= 7; ++i) AppendLine(text, L"this is comment" + std::to_wstring(i));
  AppendLine(text, L"vx.gl b");
  return text;
}

// The references to a and b match the array names that end the commands of steps 1 and 2, so a
// rename has to be made in both places.
std::wstring GetQuickStart1Step3Text() { return Lines({L"$<a.2> $a.3=($a.2)objs[#0];//$b", L"vx.p"}); }

// The glossary covers the commands of the three steps, so a step changed to use another command
// needs its entry here as well.
std::wstring GetQuickStart1ExplanationText() {
  return Lines({
      L" ",
      L"               Explanation",
      L" ",
      L"gc:  get columns",
      L"@pw: Program Word",
      L"gl:  get lines",
      L"p:   print",
      kExplanationRule,
      L" ",
      L"  In step 1, get all columns of Program Word from the copied text, and store them in a two-dim array "
      L"named a.",
      L"",
      L"  In step 2, get all lines from the copied text, and store them in a one-dim array named b.",
      L"",
      L"  In step 3, batch print, using the contents of array a and array b.",
  });
}

// No line here starts with vx., and eight short lines are well under the limits, so by the
// introduction's rule copying this text fills the temporary arrays instead of running a command.
std::wstring GetQuickStart2Step1Text() {
  return Lines({L"SELECT e.emp_no, ", L"       e.emp_name, ", L"       e.gender, ", L"       e.birth_date, ",
                L"       e.job, ", L"       e.manager ", L"FROM   emp e ", L"WHERE  e.emp_name LIKE '%jack%' "});
}

// No command of the sample names tlquo: it is filled when the text of step 1 is copied.
std::wstring GetQuickStart2Step2Text() { return Lines({L"sb.append($tlquo);", L"vx.p"}); }

std::wstring GetQuickStart2ExplanationText() {
  return Lines({
      L" ",
      L"               Explanation",
      L" ",
      L"p:  print",
      kExplanationRule,
      L"",
      L"  In step 1, the copied text has no Vorn Command and lines<100 and length<20000, Vastrode wraps each "
      L"line of the copied text in double quotes and stores the processed results in a temporary array named "
      L"tlquo in background.",
      L"",
      L"  In step 2, batch print, using the contents of the temporary array tlquo.",
  });
}

std::wstring GetAboutText() {
  // One width for the four labelled rows lets their values start at the same character; the
  // longest label, Tutorial:, takes 9 of the 12.
  constexpr size_t kLabelWidth = 12;
  std::wstring text = Lines({L"Version: 1.1.3", L"Sqlite Version: 3.22.0", L"Regex Grammar: Boost's ECMAScript grammar"});
  AppendLine(text, PadRight(L"Author:", kLabelWidth) + L"The Vastrode developers");
  AppendLine(text, PadRight(L"Website:", kLabelWidth) + vx::kWebSite);
  AppendLine(text, PadRight(L"Tutorial:", kLabelWidth) + vx::kTutorialPage);
  // The last row is added with += and not AppendLine, so nothing follows the address.
  text += PadRight(L"Donate:", kLabelWidth) + vx::kDonationPage;
  return text;
}
