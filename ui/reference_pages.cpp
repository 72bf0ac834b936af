// The tutorial and reference pages: nothing but their tables of controls.
#include "ui/help_texts.h"
#include "ui/pages.h"
#include "ui/reference_texts.h"

using K = ControlKind;

namespace {

// The words are fixed in the row itself, so the getter slot stays null. The braces fill ControlRow
// by position: a field added or moved in that struct shifts the values here, in the two helpers
// below and in the button rows of the Arrays page.
ControlRow Label(int id, int x, int y, int w, int h, const wchar_t* text, const char* face = nullptr,
                 double points = 8) {
  return {id, K::kLabel, x, y, w, h, nullptr, text, face, points};
}
// The text comes from getter, whose address is stored here without calling it. Courier New gives
// every character the same width, which keeps columns padded with spaces in line.
ControlRow Box(int id, K kind, int x, int y, int w, int h, std::wstring (*getter)(), double points) {
  return {id, kind, x, y, w, h, getter, nullptr, "Courier New", points};
}
// The last two sizes are in twips, twentieths of a point: 218 is 10.9 points and 202 is 10.1. The
// 8 fills the points slot, so that the twips land in their own.
ControlRow Rich(int id, K kind, int x, int y, int w, int h, std::wstring (*getter)(), int twips, int titleTwips) {
  return {id, kind, x, y, w, h, getter, nullptr, nullptr, 8, twips, titleTwips};
}

}  // namespace

// The size passed on is the area the rows are laid out in: the explanation ends at 411 + 265 = 676
// across and 27 + 329 = 356 down, inside 690 by 387.
CQuickStart1Dialog::CQuickStart1Dialog() : CPageShell("quickStart1Page", 690, 387) {}

// Three steps, each a label above its box, run down the left, with the explanation on the right.
// Rows 1011 and 1090 take the same getter, so a change to that text reaches both.
std::vector<ControlRow> CQuickStart1Dialog::Rows() const {
  return {
      Label(1004, 7, 15, 375, 13, L"step 1:  copy the text below (get columns of Program Word, and store in array a)",
            "Helvetica", 10),
      Box(1005, K::kFramedEditRow, 7, 27, 334, 109, GetQuickStart1Step1Text, 10.6),
      Label(1006, 7, 145, 375, 13, L"step 2: copy the text below (get lines, and store in array b)", "Helvetica", 10),
      Box(1009, K::kFramedEditRow, 7, 158, 334, 110, GetQuickStart1Step2Text, 10.6),
      Label(1007, 7, 275, 334, 22,
            L"step 3: copy text as below in any text editor or IDE, and paste it anywhere you want (print, using "
            L"the contents of the arrays)",
            "Helvetica", 10),
      Box(1010, K::kFramedEditRow, 7, 298, 334, 59, GetQuickStart1Step3Text, 10.6),
      Box(1011, K::kHiddenEdit, 358, 39, 40, 56, GetQuickStart1ExplanationText, 10.6),
      Rich(1090, K::kRichEdit, 411, 27, 265, 329, GetQuickStart1ExplanationText, 218, 230),
  };
}

CQuickStart2Dialog::CQuickStart2Dialog() : CPageShell("quickStart2Page", 689, 380) {}

// The step boxes and the explanation share their top and bottom edges: both start at 34, and 202 +
// 103 = 34 + 271 = 305. Resizing one side means adjusting the other.
std::vector<ControlRow> CQuickStart2Dialog::Rows() const {
  return {
      Label(1067, 7, 11, 335, 23,
            L"step 1: copy the text below (has no vorn command, so it is processed and stored in some temp arrays)",
            "Helvetica", 10),
      Box(1069, K::kFramedEdit, 7, 34, 335, 127, GetQuickStart2Step1Text, 10.6),
      Label(1068, 7, 178, 335, 24,
            L"step 2: copy text as below in any text editor or IDE, and paste it anywhere you want (print, using "
            L"the contents of the temp array 'tlquo')",
            "Helvetica", 10),
      Box(1070, K::kFramedEdit, 7, 202, 335, 103, GetQuickStart2Step2Text, 10.6),
      Box(1071, K::kHiddenEdit, 368, 32, 27, 53, GetQuickStart2ExplanationText, 10.6),
      Rich(1091, K::kRichEdit, 411, 34, 264, 271, GetQuickStart2ExplanationText, 218, 230),
  };
}

CCommandDialog::CCommandDialog() : CPageShell("commandPage", 688, 386) {}

// The command list starts 7 units below the end of the format box: 7 + 67 = 74, then 81.
std::vector<ControlRow> CCommandDialog::Rows() const {
  return {
      Box(1031, K::kFramedEdit, 7, 7, 667, 67, GetCommandFormatText, 11.2),
      Rich(1092, K::kRichEditRow, 7, 81, 667, 293, GetCommandListText, 202, 240),
  };
}

CStringTypeDialog::CStringTypeDialog() : CPageShell("stringTypePage", 689, 386) {}

// The five examples fill the width of the boxes above them with gaps of 7: the second starts at 7
// + 109 + 7 = 123, and the last ends at 525 + 148 = 673 = 7 + 666. Widening one means shifting
// those to its right.
std::vector<ControlRow> CStringTypeDialog::Rows() const {
  return {
      Box(1033, K::kFramedEditRow, 7, 7, 666, 54, GetStringTypeSyntaxText, 11.5),
      Box(1034, K::kFramedEditRow, 7, 68, 666, 229, GetBuiltInRegexTableText, 10.8),
      Label(1040, 7, 300, 31, 8, L"Exampls:"),
      Box(1035, K::kFramedEditRow, 7, 310, 109, 64, GetStringTypeExample1Text, 10.8),
      Box(1036, K::kFramedEditRow, 123, 310, 129, 64, GetStringTypeExample2Text, 10.8),
      Box(1037, K::kFramedEditRow, 259, 310, 125, 64, GetStringTypeExample3Text, 10.8),
      Box(1038, K::kFramedEditRow, 391, 310, 127, 64, GetStringTypeExample4Text, 10.8),
      Box(1039, K::kFramedEditRow, 525, 310, 148, 64, GetStringTypeExample5Text, 10.8),
  };
}

CKeyWordDialog::CKeyWordDialog() : CPageShell("keyWordPage", 688, 388) {}

// Ids do not follow the order on the page: the third example is 1046, while 1044 and 1045 are the
// fourth and fifth. Match a box to its text by the getter, not by counting ids.
std::vector<ControlRow> CKeyWordDialog::Rows() const {
  return {
      Label(1054, 8, 286, 37, 8, L"Examples: "),
      Box(1041, K::kFramedEditRow, 7, 7, 667, 274, GetKeyWordTableText, 11),
      Box(1042, K::kFramedEditRow, 7, 296, 142, 78, GetKeyWordExample1Text, 10.8),
      Box(1043, K::kFramedEditRow, 156, 296, 127, 78, GetKeyWordExample2Text, 10.8),
      Box(1046, K::kFramedEditRow, 290, 296, 124, 78, GetKeyWordExample3Text, 10.8),
      Box(1044, K::kFramedEditRow, 421, 296, 130, 78, GetKeyWordExample4Text, 10.8),
      Box(1045, K::kFramedEditRow, 558, 296, 116, 78, GetKeyWordExample5Text, 10.8),
  };
}

COperationDialog::COperationDialog() : CPageShell("operationPage", 689, 387) {}

// The five example widths and four gaps of 7 add up to the table's width: 640 + 28 = 668.
std::vector<ControlRow> COperationDialog::Rows() const {
  return {
      Label(1053, 8, 147, 44, 10, L"Examples: "),
      Box(1047, K::kFramedEditRow, 7, 7, 668, 123, GetOperationTableText, 11),
      Box(1048, K::kFramedEditRow, 7, 159, 93, 108, GetOperationExample1Text, 10.8),
      Box(1049, K::kFramedEditRow, 107, 159, 205, 108, GetOperationExample2Text, 10.8),
      Box(1050, K::kFramedEditRow, 319, 159, 156, 108, GetOperationExample3Text, 10.8),
      Box(1051, K::kFramedEditRow, 482, 159, 95, 108, GetOperationExample4Text, 10.8),
      Box(1052, K::kFramedEditRow, 584, 159, 91, 108, GetOperationExample5Text, 10.8),
  };
}

// The buttons are written out in full because Label gives kLabel as the kind. They run from 303
// down to 358 + 15 = 373, level with the example boxes beside them (303 + 70). Their captions
// repeat names from the temporary array table, so a renamed array must be changed in both.
std::vector<ControlRow> CArrayDialog::Rows() const {
  return {
      Box(1055, K::kFramedEdit, 7, 7, 666, 113, GetArrayNotesText, 11),
      Rich(1099, K::kRichEdit, 7, 128, 666, 161, GetTempArrayTableText, 202, 0),
      Label(1057, 8, 292, 48, 9, L"Examples: "),
      Box(1058, K::kFramedEditRow, 7, 303, 114, 70, GetArrayExample1Text, 11),
      Box(1059, K::kFramedEditRow, 128, 303, 95, 70, GetArrayExample2Text, 11),
      Box(1060, K::kFramedEditRow, 230, 303, 116, 70, GetArrayExample3Text, 11),
      Box(1061, K::kFramedEditRow, 353, 303, 119, 70, GetArrayExample4Text, 11),
      Box(1062, K::kFramedEditRow, 479, 303, 126, 70, GetArrayExample5Text, 11),
      {1064, K::kButton, 616, 303, 57, 15, nullptr, L"tc", "Helvetica", 9.5},
      {1063, K::kButton, 616, 322, 57, 15, nullptr, L"tlquo", "Helvetica", 9.5},
      {1065, K::kButton, 616, 340, 57, 15, nullptr, L"tfile", "Helvetica", 9.5},
      {1066, K::kButton, 616, 358, 57, 15, nullptr, L"th<n>", "Helvetica", 9.5},
  };
}

// Both edits take the same getter, as on the quick start pages.
std::vector<ControlRow> CHelpDialog::Rows() const {
  return {
      Label(1074, 7, 13, 184, 11, L"About Vastrode: "),
      Rich(1093, K::kLinkEdit, 7, 25, 668, 137, GetAboutText, 208, 0),
      Box(1075, K::kHiddenEdit, 414, 264, 254, 98, GetAboutText, 11),
  };
}
