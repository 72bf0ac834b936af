// The pages and popups drawn offscreen: their texts, the General page's settings (autostart entry,
// tab width with its checks and prompt), the pictures, and a screenshot of each for a person to
// look at. Usage: vx-ui-tests <folder for the screenshots>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QScreen>
#include <QMouseEvent>
#include <QTabBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWheelEvent>
#include <fstream>
#include <functional>
#include <sstream>

#include "arrays/array_database.h"
#include "host/main_window.h"
#include "platform/desktop.h"
#include "ui/custom_controls.h"
#include "ui/help_texts.h"
#include "ui/pages.h"
#include "ui/popups.h"
#include "ui/reference_texts.h"

namespace {

// The tests build real main windows and popups, drive them with made-up key, mouse, wheel and
// focus events, and read the outcome from controls found by id, from public fields, from grabbed
// pixels, from the settings database and from the autostart entry. The database row and the entry
// outlive a window, so the fixture resets both before each of its tests. Prompts pass through one
// replaceable runner, which has to be cleared before whatever it refers to goes away. Background
// saves, timers and started programs finish later, so the helpers that read their results wait for
// them first. The screenshot folder is set in main before any test runs.
QString screenshotFolder;

struct Prompt {
  std::wstring title, message;
};

// Records the prompts instead of showing them modally.
class PromptRecorder {
 public:
  // The runner keeps a pointer to this recorder, so the recorder has to stay where it is and
  // outlive whatever may still prompt. Tests declare it before their windows, which are therefore
  // destroyed first.
  PromptRecorder() {
    SetPromptRunner([this](const std::wstring& title, const std::wstring& message, int) {
      prompts.push_back({title, message});
    });
  }
  // Clears the runner and does not bring back an earlier one, so recorders cannot be nested.
  ~PromptRecorder() { SetPromptRunner(nullptr); }
  std::vector<Prompt> prompts;
};

// Handling one event often posts another, as showing a window leads to layout and painting, so one
// pass is not enough. No pass waits for a timer that is not yet due; results that need time are
// waited for with qWait or Eventually.
void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The widget is rendered into a pixmap, so what lies over it on the screen does not matter. A
// failed ASSERT leaves only this function: the test is marked failed but its remaining steps still
// run.
void Shoot(QWidget& widget, const QString& name) {
  ASSERT_TRUE(QDir().mkpath(screenshotFolder));
  const QString path = QDir(screenshotFolder).filePath(name + ".png");
  ASSERT_TRUE(widget.grab().save(path)) << path.toStdString();
}

// A file that cannot be opened gives an empty string, so the caller's search for a line in it
// fails and reports the empty content.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// The settings row as another program would write it before the window starts.
void StoreTabWidth(const std::wstring& value) {
  // This database object lives only for the call, so the value is written before the test
  // constructs its window. A window made earlier is not told of the change.
  CArrayDatabase database;
  ASSERT_TRUE(database.Open(DefaultDataHome()));
  ASSERT_TRUE(database.DbPutSetting(L"tabWidth", value));
}

// The settings row as the database holds it once the window's background writes are done.
std::wstring StoredTabWidth(CVastrodeDlg& window) {
  // The window saves in the background. Without this wait the read could return the value from
  // before the last change and the test would depend on timing.
  window.Store().WaitForSaves();
  // The starting text differs from the empty string that many tests expect, so a read that leaves
  // the variable untouched cannot pass for an empty stored value.
  std::wstring stored = L"unset";
  EXPECT_TRUE(window.Store().Database().DbGetSetting(L"tabWidth", stored));
  return stored;
}

// The reset is done before a test and not after it, so what a failed or interrupted test left
// behind cannot reach the next one.
class UiPages : public testing::Test {
 protected:
  void SetUp() override {
    // With an error code the removal does not throw, so a file system error here does not end the
    // test with an exception.
    std::error_code ignored;
    std::filesystem::remove(vx::AutostartEntryPath(), ignored);
    // The row is set to the empty string, not deleted. A window started on it shows the default 4
    // while the stored value stays empty.
    StoreTabWidth(L"");
  }
};

// The cast is unchecked and relies on General being the first tab. Moving the page to another
// index makes each use of the result undefined.
CSettingsDialog* SettingsPage(CVastrodeDlg& window) {
  return static_cast<CSettingsDialog*>(window.TabControl()->widget(0));
}

template <typename Page>
Page* PageAt(CVastrodeDlg& window, int index) {
  // As unchecked as the cast for General: the caller's page type and index must belong together,
  // and an index outside the tabs gives null.
  return static_cast<Page*>(window.TabControl()->widget(index));
}

TEST_F(UiPages, EveryPageShowsItsTextsAndIsShot) {
  CVastrodeDlg window(false);
  window.show();
  Settle();
  QTabWidget* tabs = window.TabControl();
  struct Expect {
    int tab, id;
    std::wstring (*getter)();
  };
  // Each row pairs a tab and a control id with the function that supplies its text. Two controls
  // may share one text, as 1011 and 1090 do on tab 1, and 1093 and 1075 on tab 9.
  const Expect expects[] = {
      {0, 1089, GetGeneralIntroText},         {0, 1087, GetGeneralUsageText},
      {1, 1005, GetQuickStart1Step1Text},     {1, 1009, GetQuickStart1Step2Text},
      {1, 1010, GetQuickStart1Step3Text},     {1, 1011, GetQuickStart1ExplanationText},
      {1, 1090, GetQuickStart1ExplanationText}, {2, 1069, GetQuickStart2Step1Text},
      {2, 1070, GetQuickStart2Step2Text},     {2, 1091, GetQuickStart2ExplanationText},
      {4, 1031, GetCommandFormatText},        {4, 1092, GetCommandListText},
      {5, 1033, GetStringTypeSyntaxText},     {5, 1034, GetBuiltInRegexTableText},
      {5, 1035, GetStringTypeExample1Text},   {5, 1039, GetStringTypeExample5Text},
      {6, 1041, GetKeyWordTableText},         {6, 1042, GetKeyWordExample1Text},
      {6, 1046, GetKeyWordExample3Text},      {6, 1044, GetKeyWordExample4Text},
      {7, 1047, GetOperationTableText},       {7, 1049, GetOperationExample2Text},
      {8, 1055, GetArrayNotesText},           {8, 1099, GetTempArrayTableText},
      {8, 1060, GetArrayExample3Text},        {9, 1093, GetAboutText},
      {9, 1075, GetAboutText},
  };
  for (const Expect& expect : expects) {
    auto* page = static_cast<CPageShell*>(tabs->widget(expect.tab));
    // An id the page does not know stops the test here and names the id, before its text is
    // compared.
    ASSERT_NE(page->Control(expect.id), nullptr) << expect.id;
    // A box shows its text without the line end after the last line.
    std::wstring shown = expect.getter();
    // Just one line end is cut, two characters long: "a\r\nb\r\n" is expected as "a\r\nb", while a
    // text ending in two line ends still keeps the first.
    if (shown.ends_with(L"\r\n")) shown.resize(shown.size() - 2);
    EXPECT_EQ(page->ControlText(expect.id), shown) << expect.id;
  }
  auto* quick1 = static_cast<CPageShell*>(tabs->widget(1));
  EXPECT_EQ(quick1->ControlText(1004), L"step 1:  copy the text below (get columns of Program Word, and store in array a)");
  auto* arrays = static_cast<CPageShell*>(tabs->widget(8));
  EXPECT_EQ(arrays->ControlText(1066), L"th<n>");
  auto* help = static_cast<CPageShell*>(tabs->widget(9));
  EXPECT_EQ(help->ControlText(1094), L"Contact Us: support@vastrode.example");
  EXPECT_EQ(static_cast<CHyperLink*>(help->Control(1094))->LinkTarget(), QStringLiteral("mailto:support@vastrode.example"));
  EXPECT_EQ(static_cast<CPageShell*>(tabs->widget(5))->ControlText(1040), L"Exampls:");

  // Indexed by tab number in the loop below, so the order has to follow the tabs, and a new tab
  // needs a name here or the loop reads past the end.
  const char* names[] = {"0-general", "1-quick-start-1", "2-quick-start-2", "3-examples", "4-commands",
                         "5-string-types", "6-key-words", "7-operations", "8-arrays", "9-help"};
  for (int i = 0; i < tabs->count(); ++i) {
    // The page has to be current, laid out and painted before the grab, since the picture taken is
    // of the whole window with its tab strip.
    tabs->setCurrentIndex(i);
    Settle();
    Shoot(window, QStringLiteral("page-%1").arg(names[i]));
  }
  std::printf("screenshots: %s\n", qPrintable(screenshotFolder));
  // The key goes straight to the page widget, whether or not its tab is the current one, so every
  // page is tried without switching.
  for (int i = 0; i < tabs->count(); ++i) QTest::keyClick(tabs->widget(i), Qt::Key_Return);
  EXPECT_TRUE(window.isVisible()) << "Enter leaves every page open";
}

TEST_F(UiPages, FramedTextBoxesShowNoScrollBarsAndNoEmptyLastLine) {
  CVastrodeDlg window(false);
  window.show();
  Settle();
  QTabWidget* tabs = window.TabControl();
  int boxes = 0;
  for (int i = 0; i < tabs->count(); ++i) {
    // Scroll bars count as visible only while their page shows, so each tab is made current first.
    // On a hidden page the checks below would pass without proving anything.
    tabs->setCurrentIndex(i);
    Settle();
    for (CCustomEdit* box : tabs->widget(i)->findChildren<CCustomEdit*>()) {
      // True for a box that was itself hidden, not for one whose parent merely does not show, so
      // the count takes in the boxes meant to be seen.
      if (box->isHidden()) continue;
      ++boxes;
      const std::string where = box->objectName().toStdString();
      EXPECT_FALSE(box->verticalScrollBar()->isVisible()) << where;
      EXPECT_FALSE(box->horizontalScrollBar()->isVisible()) << where;
    }
  }
  // Guards against the loop passing because it found no boxes. The number has to change whenever a
  // framed box is added, removed or hidden.
  EXPECT_EQ(boxes, 32);
  // The key word table fits its box once it has no empty last line: nothing to scroll.
  auto* keyWords = static_cast<CCustomEdit*>(PageAt<CPageShell>(window, 6)->Control(1041));
  // Stricter than an invisible bar: a bar can be switched off while text still overflows, but a
  // maximum of 0 means that there is no hidden line to scroll to.
  EXPECT_EQ(keyWords->verticalScrollBar()->maximum(), 0);
}

TEST_F(UiPages, FirstStartShowsFourAndWritesNothingUntilFocusLeaves) {
  PromptRecorder recorder;
  CVastrodeDlg window(false);
  CSettingsDialog* page = SettingsPage(window);
  auto* edit = static_cast<QLineEdit*>(page->Control(1003));
  EXPECT_EQ(edit->text(), QStringLiteral("4"));
  EXPECT_EQ(page->tabWidthText, L"4");
  // Showing the default must not count as choosing it, so the row is still empty although the edit
  // reads 4.
  EXPECT_EQ(StoredTabWidth(window), L"");
  // Called directly because the window is never shown and so has no focus to lose. It stores what
  // the edit shows, even though nobody typed it.
  page->OnTabWidthKillFocus();
  EXPECT_EQ(StoredTabWidth(window), L"4");
  EXPECT_TRUE(recorder.prompts.empty());
}

TEST_F(UiPages, StoredTabWidthIsShown) {
  StoreTabWidth(L"8");
  CVastrodeDlg window(false);
  EXPECT_EQ(static_cast<QLineEdit*>(SettingsPage(window)->Control(1003))->text(), QStringLiteral("8"));
}

TEST_F(UiPages, TabWidthAboveSixteenIsRefusedAndTheLastValueComesBack) {
  PromptRecorder recorder;
  CVastrodeDlg window(false);
  window.show();
  Settle();
  CSettingsDialog* page = SettingsPage(window);
  auto* edit = static_cast<QLineEdit*>(page->Control(1003));
  edit->setText(QStringLiteral("1"));
  // With the cursor at the end the 7 turns "1" into "17", the first number above the limit. The
  // key is then undone, leaving the "1" accepted before.
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClick(edit, Qt::Key_7);
  EXPECT_EQ(edit->text(), QStringLiteral("1"));
  EXPECT_EQ(page->tabWidthText, L"1");
  ASSERT_EQ(recorder.prompts.size(), 1u);
  EXPECT_EQ(recorder.prompts[0].title, L"");
  EXPECT_EQ(recorder.prompts[0].message, L"Please enter an integer between 0 and 16.");
  // Both ends of the range count as valid and cause no prompt. The order matters: 0 comes last, so
  // it is the value that the refused inputs below fall back to.
  for (const char* accepted : {"16", "0"}) {
    edit->setText(QString::fromLatin1(accepted));
    EXPECT_EQ(edit->text(), QString::fromLatin1(accepted));
  }
  EXPECT_EQ(recorder.prompts.size(), 1u);
  // A long run of digits is no small number.
  edit->setText(QStringLiteral("4294967312"));
  // 4294967312 is 2^32 + 16, so cut down to 32 bits it would read as 16 and be accepted. Falling
  // back to 0 shows that the whole number was judged.
  EXPECT_EQ(edit->text(), QStringLiteral("0"));
  EXPECT_EQ(recorder.prompts.size(), 2u);
  // Letters cannot be typed at all.
  QTest::keyClick(edit, Qt::Key_X);
  EXPECT_EQ(edit->text(), QStringLiteral("0"));
  // Whether the pause after typing has passed by now depends on the speed of the machine, so only
  // the refused values are ruled out and no exact one is expected.
  const std::wstring stored = StoredTabWidth(window);
  EXPECT_NE(stored, L"4294967312");
  EXPECT_NE(stored, L"17");
}

// The stored width once the pause after typing has passed, waiting for it at most 10 s.
std::wstring StoredTabWidthAfterAPause(CVastrodeDlg& window, const std::wstring& expected) {
  // On a timeout the last value read is returned, so the caller's comparison fails and shows what
  // was stored instead. The first read comes before any waiting, so a value already in place
  // returns at once.
  const QDeadlineTimer deadline(10000);
  std::wstring stored = StoredTabWidth(window);
  while (stored != expected && !deadline.hasExpired()) {
    // qWait runs the event loop while it waits. A plain sleep would keep the typing timer from
    // firing, and the value would never arrive.
    QTest::qWait(50);
    stored = StoredTabWidth(window);
  }
  return stored;
}

// A width is kept once typing pauses, without waiting for the focus to leave the edit, which does
// not always happen; a part of what is being typed is never kept, nor an empty or a refused width.
TEST_F(UiPages, TabWidthIsStoredOnceTypingPausesAndNeverAPartOfIt) {
  PromptRecorder recorder;
  CVastrodeDlg window(false);
  window.show();
  Settle();
  auto* edit = static_cast<QLineEdit*>(SettingsPage(window)->Control(1003));
  edit->setFocus();
  // The selection makes the first key replace the default 4 instead of being added to it, which
  // would give a number above 16.
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_1);
  // Between two keys of "12": nothing is stored yet.
  EXPECT_EQ(StoredTabWidth(window), L"");
  // 1 is a valid width by itself, so the range check could not hold it back: only the restarted
  // pause keeps the first half of "12" from being stored.
  QTest::keyClick(edit, Qt::Key_2);
  EXPECT_EQ(StoredTabWidth(window), L"");
  EXPECT_EQ(StoredTabWidthAfterAPause(window, L"12"), L"12");
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), QString());
  // Something that must not happen cannot be polled for, so the test waits a fixed time and then
  // finds the 12 still stored. Neither the 1 passed on the way nor the empty text replaced it.
  QTest::qWait(700);
  EXPECT_EQ(StoredTabWidth(window), L"12");
  QTest::keyClick(edit, Qt::Key_2);
  QTest::keyClick(edit, Qt::Key_0);
  // "20" is refused with the single prompt of this test, so emptying the edit while it kept the
  // focus asked for nothing. The 2 that comes back is a typed width like any other and is stored
  // after the pause.
  EXPECT_EQ(recorder.prompts.size(), 1u);
  EXPECT_EQ(edit->text(), QStringLiteral("2"));
  EXPECT_EQ(StoredTabWidthAfterAPause(window, L"2"), L"2");
}

// A width typed just before a way out is stored at once: the window goes, or the program ends and
// the stop hands the width over before the store closes.
TEST_F(UiPages, ATabWidthTypedJustBeforeTheWindowGoesIsStoredAtOnce) {
  CVastrodeDlg window(false);
  window.show();
  Settle();
  CSettingsDialog* page = SettingsPage(window);
  auto* edit = static_cast<QLineEdit*>(page->Control(1003));
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_7);
  // No time is given for the typing pause. The read that follows waits only for saves already
  // handed over, so finding 7 shows that hiding the window handed it over.
  window.hide();
  EXPECT_EQ(StoredTabWidth(window), L"7");
  window.show();
  Settle();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_9);
  // Here the window stays shown and the call itself has to hand over the 9, since neither hiding
  // nor a pause comes before the read.
  page->StorePendingTabWidth();
  EXPECT_EQ(StoredTabWidth(window), L"9");
}

// The focus leaving with the window (Esc, close, minimise, another window) or for a menu keeps a
// typed width; an empty one is prompted for only when the focus moves within the page.
TEST_F(UiPages, TabWidthIsStoredWhenTheFocusLeavesWithTheWindowOrForAMenu) {
  PromptRecorder recorder;
  CVastrodeDlg window(false);
  auto* edit = static_cast<QLineEdit*>(SettingsPage(window)->Control(1003));
  // The two widths differ, so a value left over from the first way cannot make the second one
  // pass.
  const std::pair<Qt::FocusReason, const wchar_t*> ways[] = {{Qt::ActiveWindowFocusReason, L"7"},
                                                             {Qt::PopupFocusReason, L"9"}};
  for (const auto& [reason, width] : ways) {
    edit->setText(QString::fromWCharArray(width));
    QFocusEvent leave(QEvent::FocusOut, reason);
    // sendEvent delivers the event before it returns, so an event on the stack will do and the
    // stored value can be read right after it.
    QApplication::sendEvent(edit, &leave);
    EXPECT_EQ(StoredTabWidth(window), width) << reason;
  }
  edit->clear();
  for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
    QFocusEvent leave(QEvent::FocusOut, reason);
    QApplication::sendEvent(edit, &leave);
  }
  EXPECT_TRUE(recorder.prompts.empty());
  // Leaving with an empty edit neither prompts nor stores the empty text, so the 9 from the last
  // round above remains.
  EXPECT_EQ(StoredTabWidth(window), L"9");
  QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &tab);
  EXPECT_EQ(recorder.prompts.size(), 1u);
}

// Shows the window as the active one and empties the tab width, the edit keeping the focus.
QLineEdit* EmptyTheTabWidth(CVastrodeDlg& window) {
  window.show();
  window.activateWindow();
  // Qt gives the keyboard focus at once only within the active window, so activation has to come
  // before setFocus and before the tests ask hasFocus.
  QApplication::setActiveWindow(&window);
  Settle();
  auto* edit = static_cast<QLineEdit*>(SettingsPage(window)->Control(1003));
  edit->setFocus();
  Settle();
  // Emptied last, once the focus has settled. A focus change arriving while the edit was already
  // empty could prompt and upset the count that the tests begin with.
  edit->clear();
  return edit;
}

// A turn of the wheel over the first tab; a negative turn heads for the next tab.
void TurnWheelOnTabStrip(CVastrodeDlg& window, int turn) {
  // The event is sent to the bar itself, with its place given both in the bar and on the screen.
  // The turn is in eighths of a degree, so 120 is one notch of a common wheel.
  QTabBar* bar = window.TabControl()->tabBar();
  const QPointF at = bar->tabRect(0).center();
  QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(bar, &wheel);
}

TEST_F(UiPages, EmptyTabWidthPromptsOnEnterAndRefusesToLeaveThePage) {
  PromptRecorder recorder;
  CVastrodeDlg window(false);
  QLineEdit* edit = EmptyTheTabWidth(window);
  CSettingsDialog* page = SettingsPage(window);
  EXPECT_EQ(page->tabWidthText, L"");
  QTest::keyClick(edit, Qt::Key_Return);
  Settle();
  ASSERT_EQ(recorder.prompts.size(), 1u);
  EXPECT_EQ(recorder.prompts[0].message, L"Please enter an integer between 0 and 16.");
  EXPECT_TRUE(edit->hasFocus());

  QTabBar* bar = window.TabControl()->tabBar();
  // A click on a tab both takes the focus and asks for another page, and either could prompt. The
  // count below allows just one more prompt for the two together.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(3).center());
  Settle();
  EXPECT_EQ(window.TabControl()->currentIndex(), 0);
  EXPECT_TRUE(edit->hasFocus());
  ASSERT_EQ(recorder.prompts.size(), 2u);
  EXPECT_EQ(recorder.prompts[1].message, L"Please enter an integer between 0 and 16.");

  // With a width in place the same click changes the page without a prompt, which shows that the
  // refusal above came from the empty edit and not from the click.
  edit->setText(QStringLiteral("2"));
  QTest::keyClick(edit, Qt::Key_Return);
  Settle();
  EXPECT_EQ(StoredTabWidth(window), L"2");
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(3).center());
  EXPECT_EQ(window.TabControl()->currentIndex(), 3);
  EXPECT_EQ(recorder.prompts.size(), 2u);
}

TEST_F(UiPages, EveryWayOfLeavingGeneralWithAnEmptyTabWidthPromptsOnceAndStays) {
  // Each way gets both the window and the edit, since the keys go to the edit while the click and
  // the wheel act on the tab strip.
  struct Way {
    const char* name;
    std::function<void(CVastrodeDlg&, QLineEdit*)> leave;
  };
  auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers) {
    // The key and modifiers are captured by value because the returned function runs after this
    // call has ended.
    return [k, modifiers](CVastrodeDlg&, QLineEdit* edit) { QTest::keyClick(edit, k, modifiers); };
  };
  // Qt reports Shift+Tab as Key_Backtab, so the way backwards uses that key and not Key_Tab. From
  // the first tab, going back wraps round to the last, so it too leaves General.
  const Way ways[] = {
      {"Ctrl+Tab", key(Qt::Key_Tab, Qt::ControlModifier)},
      {"Ctrl+Shift+Tab", key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier)},
      {"click on a tab",
       [](CVastrodeDlg& window, QLineEdit*) {
         QTabBar* bar = window.TabControl()->tabBar();
         QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(3).center());
       }},
      {"wheel on the tab strip", [](CVastrodeDlg& window, QLineEdit*) { TurnWheelOnTabStrip(window, -120); }},
  };
  for (const Way& way : ways) {
    // A new window for each way, so a tab or focus left wrong by one way does not decide the
    // result of the next.
    CVastrodeDlg window(false);
    QLineEdit* edit = EmptyTheTabWidth(window);
    CSettingsDialog* page = SettingsPage(window);
    // What the user sees while each prompt shows.
    struct Seen {
      // The strip and the tab widget each have an index, and the strip's can move first. They are
      // recorded apart so that a strip already marking the next tab is noticed.
      int strip, tabs;
      bool generalShown;
    };
    std::vector<Seen> prompts;
    // The state is taken inside the prompt because it may be put right afterwards: checks made
    // only at the end would miss a page that changed and came back while the user was reading.
    SetPromptRunner([&](const std::wstring&, const std::wstring& message, int) {
      EXPECT_EQ(message, L"Please enter an integer between 0 and 16.");
      prompts.push_back({window.TabControl()->tabBar()->currentIndex(), window.TabControl()->currentIndex(),
                         page->isVisible()});
    });
    way.leave(window, edit);
    Settle();
    // Cleared before the first ASSERT, which can leave the test early. The runner refers to the
    // window, the page and the list of this round, which are gone once the round ends.
    SetPromptRunner(nullptr);
    ASSERT_EQ(prompts.size(), 1u) << way.name;
    EXPECT_EQ(prompts[0].strip, 0) << way.name << ": the strip marks General while the prompt shows";
    EXPECT_EQ(prompts[0].tabs, 0) << way.name;
    EXPECT_TRUE(prompts[0].generalShown) << way.name;
    EXPECT_EQ(window.TabControl()->currentIndex(), 0) << way.name;
    EXPECT_EQ(window.TabControl()->tabBar()->currentIndex(), 0) << way.name;
    EXPECT_TRUE(page->isVisible()) << way.name;
    EXPECT_TRUE(edit->hasFocus()) << way.name;
  }
}

TEST_F(UiPages, KeyboardAndWheelChangeTabsWhenTheTabWidthIsSet) {
  PromptRecorder recorder;
  CVastrodeDlg window(false);
  window.show();
  QApplication::setActiveWindow(&window);
  Settle();
  auto* edit = static_cast<QLineEdit*>(SettingsPage(window)->Control(1003));
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(window.TabControl()->currentIndex(), 1);
  // Back to General, so the wheel has to make the same step from 0 to 1 that the key made.
  window.TabControl()->setCurrentIndex(0);
  TurnWheelOnTabStrip(window, -120);
  EXPECT_EQ(window.TabControl()->currentIndex(), 1);
  EXPECT_TRUE(recorder.prompts.empty());
}

TEST_F(UiPages, AutostartBoxWritesAndRemovesTheEntry) {
  PromptRecorder recorder;
  CVastrodeDlg window(false);
  window.show();
  Settle();
  CSettingsDialog* page = SettingsPage(window);
  auto* box = static_cast<QCheckBox*>(page->Control(1001));
  EXPECT_FALSE(box->isChecked());
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_TRUE(box->isChecked());
  const std::string entry = ReadFile(vx::AutostartEntryPath());
  const std::string program = QCoreApplication::applicationFilePath().toStdString();
  // The line ends on both sides make this a whole line, not part of a longer one. The path is
  // compared as it stands, so it holds for a program path without characters that need escaping.
  EXPECT_NE(entry.find("\nExec=\"" + program + "\" /background\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("[Desktop Entry]\n"), std::string::npos);
  EXPECT_TRUE(vx::AutostartEntryExists());
  QTest::mouseClick(box, Qt::LeftButton);
  // Unchecking removes the file itself; it does not leave an entry behind that is merely switched
  // off.
  EXPECT_FALSE(std::filesystem::exists(vx::AutostartEntryPath()));
  EXPECT_TRUE(recorder.prompts.empty());

  // A window started while the entry exists shows the box checked.
  QTest::mouseClick(box, Qt::LeftButton);
  CVastrodeDlg second(false);
  // The second window is never shown, so the state of its box was read from the entry by the time
  // its constructor returned.
  EXPECT_TRUE(static_cast<QCheckBox*>(SettingsPage(second)->Control(1001))->isChecked());
}

TEST_F(UiPages, PaintedLabelTogglesTheBoxButNotBesideIt) {
  CVastrodeDlg window(false);
  window.show();
  Settle();
  CSettingsDialog* page = SettingsPage(window);
  auto* box = static_cast<QCheckBox*>(page->Control(1001));
  const QRect b = box->geometry();
  // The first click below lands 20 pixels right of the box, so a narrower label would make it miss
  // and the failure would be hard to understand.
  ASSERT_GT(page->labelWidth, 20);
  // The first column right of the box, as QRect::right() is one less. With a box at 10 and 20
  // wide, r is 30.
  const int r = b.left() + b.width();
  QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, QPoint(r + 20, b.center().y()));
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(vx::AutostartEntryExists());
  QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, QPoint(r + page->labelWidth - 2, b.center().y()));
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(vx::AutostartEntryExists());
  // The box is unchecked here, so a click wrongly taken shows as a check. The points are the gap
  // next to the box, its top row, just below it, and past the label's end. The gap is 0.3 of the
  // box's width: with r = 30, a box 20 wide and a label of 100, the last point is at 30 + 6 + 100
  // + 2 = 138.
  for (QPoint beside : {QPoint(r, b.center().y()), QPoint(r + 20, b.top()), QPoint(r + 20, b.bottom() + 2),
                        QPoint(r + int(0.3 * b.width()) + page->labelWidth + 2, b.center().y())}) {
    QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, beside);
    EXPECT_FALSE(box->isChecked()) << beside.x() << "," << beside.y();
  }
}

TEST_F(UiPages, AutostartFailureIsPrompted) {
  PromptRecorder recorder;
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  // A file where the config folder should be: the entry cannot be written. In a folder of this run's
  // own, so that another run of the tests beside it does not remove it.
  QTemporaryDir own;
  const QString blocker = own.filePath(QStringLiteral("blocked-config"));
  QFile(blocker).open(QIODevice::WriteOnly);
  // The variable is read by the code under test in this same process, so it is set before the
  // window is made and put back only after the window is gone.
  qputenv("XDG_CONFIG_HOME", blocker.toLocal8Bit());
  {
    CVastrodeDlg window(false);
    window.show();
    Settle();
    auto* box = static_cast<QCheckBox*>(SettingsPage(window)->Control(1001));
    QTest::mouseClick(box, Qt::LeftButton);
    // A failed write does not uncheck the box; the prompt is what tells the user.
    EXPECT_TRUE(box->isChecked());
    ASSERT_EQ(recorder.prompts.size(), 1u);
    EXPECT_EQ(recorder.prompts[0].message, L"setting auto start failed!");
    EXPECT_EQ(recorder.prompts[0].title, L"");
  }
  qputenv("XDG_CONFIG_HOME", saved);
  QFile::remove(blocker);
}

// Handles events until the condition holds, for 10 s at most; whether it holds.
bool Eventually(const std::function<bool()>& holds) {
  QDeadlineTimer deadline(10000);
  // The condition is tested after each wait and before the deadline, so a result that arrives
  // during the last wait still counts.
  while (!holds()) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(20);
  }
  return true;
}

// The desktop's opener of addresses, put first on PATH for a test: one that ends with the status
// given (xdg-open ends with 3 when it finds no program for the address), or none at all when the
// status is negative. The opener writes the address it was given to `opened`.
class FakeOpener {
 public:
  // The environment is saved before anything changes it. It belongs to the whole process, so only
  // one opener should be in place at a time.
  explicit FakeOpener(int status) : savedPath(qgetenv("PATH")), savedBrowser(qgetenv("BROWSER")) {
    folder = own.path();
    opened = QDir(folder).filePath(QStringLiteral("opened"));
    if (status >= 0) {
      QFile script(QDir(folder).filePath(QStringLiteral("xdg-open")));
      script.open(QIODevice::WriteOnly);
      // printf writes the address without a line end, so the file holds exactly what was passed.
      // The %s is left alone by arg(), which replaces only a percent sign followed by a digit.
      const QString text = QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" >'%1'\nexit %2\n").arg(opened).arg(status);
      script.write(text.toLocal8Bit());
      // Linux refuses to run a file that is still open for writing, so the script is closed before
      // anything can start it.
      script.close();
      script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      // Put in front of the old PATH, so this script is found before a real opener while other
      // programs can still be found.
      qputenv("PATH", folder.toLocal8Bit() + ":" + savedPath);
    } else {
      // Nothing to open an address with: no opener, no browser.
      qputenv("PATH", folder.toLocal8Bit());
      qunsetenv("BROWSER");
    }
  }
  ~FakeOpener() {
    // Runs before the temporary folder is removed with its member, so PATH never names a folder
    // that is already gone.
    qputenv("PATH", savedPath);
    if (!savedBrowser.isEmpty()) qputenv("BROWSER", savedBrowser);
  }
  QString Opened() const {
    QFile file(opened);
    // A file that does not exist yet reads as empty, which lets a test poll until the address has
    // been written.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

 private:
  QByteArray savedPath, savedBrowser;
  // Of this run's own: another run of the tests beside it has its opener elsewhere.
  QTemporaryDir own;
  QString folder, opened;
};

// The Help page's contact line and the addresses in its about text.
TEST_F(UiPages, LinksThatNothingOpensAreToldWithTheirAddress) {
  PromptRecorder recorder;
  CVastrodeDlg window(false);
  window.show();
  Settle();
  auto* help = PageAt<CHelpDialog>(window, 9);
  auto* contact = static_cast<CHyperLink*>(help->Control(1094));
  auto* about = qobject_cast<QTextBrowser*>(help->Control(1093));
  // The test emits a signal of the text browser below, so a control of another kind has to stop it
  // here.
  ASSERT_NE(about, nullptr);
  const std::wstring told = L"No program could open the link. Copy its address from here:\n";
  {
    FakeOpener opener(3);
    QTest::mouseClick(contact, Qt::LeftButton);
    // The failure is known only when the opener has ended, so the prompt comes after the click has
    // returned and has to be waited for.
    ASSERT_TRUE(Eventually([&] { return recorder.prompts.size() == 1; }));
    EXPECT_EQ(recorder.prompts[0].message, told + L"mailto:support@vastrode.example");
    EXPECT_EQ(recorder.prompts[0].title, L"");
    // Emitting the signal stands for a click on the link, without having to find where the link
    // lies in the laid-out text.
    emit about->anchorClicked(QUrl(QStringLiteral("https://vastrode.example")));
    ASSERT_TRUE(Eventually([&] { return recorder.prompts.size() == 2; }));
    EXPECT_EQ(recorder.prompts[1].message, told + L"https://vastrode.example");
  }
  {
    FakeOpener none(-1);
    QTest::mouseClick(contact, Qt::LeftButton);
    ASSERT_TRUE(Eventually([&] { return recorder.prompts.size() == 3; }));
    EXPECT_EQ(recorder.prompts[2].message, told + L"mailto:support@vastrode.example");
  }
  {
    // Opened: nothing to tell.
    FakeOpener opener(0);
    QTest::mouseClick(contact, Qt::LeftButton);
    ASSERT_TRUE(Eventually([&] { return !opener.Opened().isEmpty(); }));
    EXPECT_EQ(opener.Opened(), QStringLiteral("mailto:support@vastrode.example"));
    // The opener has ended by the time the link's handling is: a prompt would be asked for then.
    QTest::qWait(500);
    EXPECT_EQ(recorder.prompts.size(), 3u);
  }
}

// What a prompt says can be selected and copied from the keyboard, and Enter still closes it.
TEST(UiPopups, PromptTextCanBeCopied) {
  CPromptDialog prompt(L"", L"first line\nhttps://vastrode.example", 31, 0);
  prompt.show();
  Settle();
  // The text has the focus as soon as the prompt opens, so it can be selected without the mouse.
  // The keys below are sent to it and depend on its handling them.
  ASSERT_EQ(QApplication::focusWidget(), prompt.messageStatic);
  QTest::keyClick(prompt.messageStatic, Qt::Key_A, Qt::ControlModifier);
  // Qt separates the paragraphs of a selection with U+2029 and not with a line feed, so the
  // expected text is joined with that character.
  EXPECT_EQ(prompt.messageStatic->selectedText(),
            QStringLiteral("first line") + QChar(0x2029) + QStringLiteral("https://vastrode.example"));
  QTest::keyClick(prompt.messageStatic, Qt::Key_Return);
  EXPECT_EQ(prompt.result(), QDialog::Accepted);
}

TEST(UiAutostart, ExecValueQuotesThePathAsDesktopEntriesRequire) {
  EXPECT_EQ(vx::AutostartExecValue("/opt/vastrode/vastrode"), "\"/opt/vastrode/vastrode\" /background");
  // Two layers of escaping meet here: quoting puts a backslash before $, the backquote, the double
  // quote and the backslash, and the string rules of desktop entries then double each backslash.
  // So $ becomes \\$ and one backslash becomes four, while % is doubled because a single one
  // starts a field code. The C++ literal doubles the backslashes once more.
  EXPECT_EQ(vx::AutostartExecValue("/opt/my apps/v$x`\"\\%"),
            "\"/opt/my apps/v\\\\$x\\\\`\\\\\"\\\\\\\\%%\" /background");
  // A path with a line break gives an empty value instead of an entry, since an entry's value has
  // to stay on one line.
  EXPECT_EQ(vx::AutostartExecValue("/opt/a\nb"), "");
}

TEST(UiPictures, FrameDelaysFollowTheirLimits) {
  // Delays come in hundredths of a second: 1 to 500 are multiplied by ten, and 0 or anything above
  // 500 falls back to 80 ms. So 500 gives 5000 while 501 gives 80.
  const std::pair<uint32_t, int> cases[] = {{0, 80}, {1, 10}, {8, 80 * 1}, {500, 5000}, {501, 80}, {100000, 80}};
  for (const auto& [hundredths, ms] : cases) EXPECT_EQ(FrameDelayMs(hundredths), hundredths == 8 ? 80 : ms);
}

// Looked for beside the test program and not in the working directory, so the tests can be started
// from anywhere.
QString ExampleFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/AppData/Gif/"); }

TEST(UiPictures, OurAnimationsDecodeWithTheirDelays) {
  QFile file(ExampleFolder() + QStringLiteral("Example/example0.gif"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Read from the raw bytes, apart from the picture loaded below. The list has one delay for each
  // of the four frames, in hundredths: 120 is 1.2 seconds.
  const std::vector<uint32_t> delays = ReadGifFrameDelays(file.readAll());
  EXPECT_EQ(delays, (std::vector<uint32_t>{120, 150, 120, 300}));
  ImageEx picture(file.fileName());
  EXPECT_TRUE(picture.IsLoaded());
  EXPECT_EQ(picture.FrameCount(), 4u);
  EXPECT_EQ(picture.Width(), 720);
}

TEST(UiPictures, PauseTwiceResumeOnceResumes) {
  ImageEx picture(ExampleFolder() + QStringLiteral("Example/example1.gif"));
  QWidget target;
  ASSERT_TRUE(picture.StartAnimation(&target, QRect(0, 0, 72, 45)));
  EXPECT_FALSE(picture.StartAnimation(&target, QRect(0, 0, 72, 45))) << "already playing";
  picture.Pause();
  // Pauses are not counted: however many came before, one Resume starts the picture again, and a
  // further Resume changes nothing.
  picture.Pause();
  EXPECT_TRUE(picture.IsPaused());
  picture.Resume();
  EXPECT_FALSE(picture.IsPaused());
  picture.Resume();
  EXPECT_FALSE(picture.IsPaused());
  EXPECT_EQ(picture.CurrentDelayMs(), 1200);
  // Moves on by hand instead of waiting for the timer. The delay then belongs to the new frame,
  // 150 hundredths or 1500 ms.
  picture.ShowNextFrame();
  EXPECT_EQ(picture.CurrentFrame(), 1);
  EXPECT_EQ(picture.CurrentDelayMs(), 1500);
}

TEST(UiPictures, MissingPictureNeverStarts) {
  ImageEx picture(QStringLiteral("/nonexistent/example.gif"));
  QWidget target;
  EXPECT_FALSE(picture.IsLoaded());
  EXPECT_EQ(picture.FrameCount(), 0u);
  EXPECT_FALSE(picture.StartAnimation(&target, QRect(0, 0, 10, 10)));
}

TEST_F(UiPages, ExamplesWrapBothWaysAndButtonsSitBelowTheFrame) {
  CVastrodeDlg window(false);
  auto* page = PageAt<CExampleDialog>(window, 3);
  const int count = page->ExampleCount();
  ASSERT_EQ(count, 6);
  EXPECT_TRUE(page->Picture()->IsPlaying());
  page->OnPrevious();
  // From the first example, going back leads to index 5 of the 6, and the next step forward
  // returns to 0.
  EXPECT_EQ(page->ExampleIndex(), count - 1);
  page->OnNext();
  EXPECT_EQ(page->ExampleIndex(), 0);
  page->OnNext();
  EXPECT_EQ(page->ExampleIndex(), 1);
  EXPECT_TRUE(page->Picture()->IsPlaying());
  const QRect picture = page->PictureRect();
  // The height is cut to a whole number before the top is worked out, and a third of the remaining
  // space lies above the picture. A page 1000 high gives a height of 600 and a top of (1000 - 600)
  // / 3 = 133.
  EXPECT_EQ(picture.height(), int(page->height() * 0.6));
  EXPECT_EQ(picture.top(), (page->height() - picture.height()) / 3);
  EXPECT_EQ(page->frameWidth, window.captionHeight / 5);
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The sum is cut to a whole number once, at the end; rounding each part could be off by a pixel.
  // The last part is 30 pixels on a screen 1620 high, so it is 20 on one of 1080.
  const int dy = int(page->frameWidth + picture.height() + picture.top() + screen->geometry().height() / 1620.0 * 30.0);
  EXPECT_EQ(page->Control(1013)->y(), DialogRect(354, 0, 50, 15).top() + dy);
  EXPECT_EQ(page->Control(1014)->y(), page->Control(1013)->y());
}

TEST_F(UiPages, TempArrayExamplePlaysFromTheStartEachTimeAndIsShot) {
  CVastrodeDlg window(false);
  window.show();
  Settle();
  auto* page = PageAt<CArrayDialog>(window, 8);
  CTempArrayExampleDialog* popup = page->ExamplePopup();
  const char* files[] = {"tempArrayTC.gif", "tempArrayTLQUO.gif", "tempArrayTFILE.gif", "tempArrayTH.gif"};
  for (const char* file : files) {
    popup->gifPath = page->ExamplePath(QString::fromLatin1(file).toStdWString().c_str());
    ASSERT_TRUE(QFile::exists(popup->gifPath)) << file;
    // The path has to be set first, and this call has to be repeated in each round, because
    // closing the popup drops its picture.
    popup->Prepare();
    popup->show();
    Settle();
    ASSERT_TRUE(popup->Picture()->IsPlaying()) << file;
    EXPECT_EQ(popup->windowTitle(), QStringLiteral("Example"));
    // The same popup is used for every file, and the round before stepped to the last frame, so 0
    // shows that the playback starts over.
    EXPECT_EQ(popup->Picture()->CurrentFrame(), 0);
    const QRect rect = popup->PictureRect();
    // The picture takes 80 percent of the height below the caption: a popup 531 high with a
    // caption of 31 gives 400.
    EXPECT_EQ(rect.height(), int((popup->height() - window.captionHeight) * 0.8));
    EXPECT_EQ(rect.left(), (popup->width() - rect.width()) / 2);
    // Shoot the last frame, where the engine's result shows.
    for (unsigned i = 1; i < popup->Picture()->FrameCount(); ++i) const_cast<ImageEx*>(popup->Picture())->ShowNextFrame();
    Settle();
    Shoot(*popup, QStringLiteral("popup-%1").arg(QString::fromLatin1(file).section('.', 0, 0)));
    popup->reject();
    EXPECT_EQ(popup->Picture(), nullptr) << "closing ends the playback";
  }
  popup->gifPath = QStringLiteral("/nonexistent.gif");
  popup->Prepare();
  // A picture that could not be loaded has no size, so its rectangle shrinks to the centre of the
  // area below the caption. With a caption of 31 and a height of 331 its top is 181.
  EXPECT_EQ(popup->PictureRect(), QRect(popup->width() / 2, (window.captionHeight + popup->height()) / 2, 0, 0));
  EXPECT_FALSE(popup->Picture()->IsPlaying());
}

TEST(UiPopups, PromptAndAboutAreDrawnAndShot) {
  CPromptDialog prompt(L"", L"Please enter an integer between 0 and 16.", 31, 0);
  EXPECT_EQ(prompt.titleStatic->text(), QString());
  EXPECT_EQ(prompt.messageStatic->text(), QStringLiteral("Please enter an integer between 0 and 16."));
  EXPECT_EQ(prompt.messageStatic->font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(prompt.messageStatic->font().pointSizeF(), 11.0);
  EXPECT_EQ(prompt.captionTitle, QStringLiteral("Prompt"));
  prompt.show();
  Settle();
  // Window lists and task switchers name each popup as its band does.
  EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Prompt"));
  Shoot(prompt, QStringLiteral("popup-prompt"));
  const QImage shot = prompt.grab().toImage();
  // The caption is 31 high, so row 40 is the body of the popup and row 5 its band. Column 5 lies
  // at the left, away from the text.
  EXPECT_EQ(shot.pixelColor(5, 40), QColor(97, 97, 97));
  EXPECT_EQ(shot.pixelColor(5, 5), QColor(54, 78, 111));
  QTest::mouseClick(prompt.okButton, Qt::LeftButton);
  EXPECT_EQ(prompt.result(), QDialog::Accepted);

  CAboutDlg about(nullptr, 31);
  about.show();
  Settle();
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Vastrode"));
  Shoot(about, QStringLiteral("popup-about"));
  EXPECT_EQ(about.grab().toImage().pixelColor(5, 40), QColor(107, 107, 107));
}

TEST(UiPopups, CloseButtonEdgesAndBand) {
  CPromptDialog prompt(L"", L"x", 31, 0);
  // The width follows the caption height as 90 to 60: 31 gives 46.5, cut to 46.
  const int w = prompt.width(), closeWidth = int(31 / 60.0 * 90);
  EXPECT_EQ(prompt.closeButtonWidth, closeWidth);
  // The button's left edge column belongs neither to the button nor to the drag area; the button
  // begins one pixel further right. The drag area likewise leaves out row 0 and column 0.
  EXPECT_FALSE(prompt.OnCloseButton(QPoint(w - closeWidth, 10)));
  EXPECT_FALSE(prompt.InDragArea(QPoint(w - closeWidth, 10)));
  EXPECT_TRUE(prompt.OnCloseButton(QPoint(w - closeWidth + 1, 10)));
  EXPECT_FALSE(prompt.InDragArea(QPoint(10, 0)));
  EXPECT_FALSE(prompt.InDragArea(QPoint(0, 10)));
  EXPECT_TRUE(prompt.InDragArea(QPoint(10, 10)));
  prompt.show();
  Settle();
  // Half the button's width from the right edge and about half the caption's height, so the click
  // lands in the middle of the button.
  QTest::mouseClick(&prompt, Qt::LeftButton, Qt::NoModifier, QPoint(w - closeWidth / 2, 15));
  EXPECT_EQ(prompt.result(), QDialog::Rejected);
  EXPECT_FALSE(prompt.isVisible());
}

TEST(UiControls, ButtonStatesAndEditSelectAll) {
  CCustomButton button;
  button.resize(80, 24);
  // Two rows below the top edge, so the pixel shows the background and not a letter of the
  // caption.
  EXPECT_EQ(button.grab().toImage().pixelColor(40, 2), QColor(105, 156, 249)) << "never hovered: normal";
  QTest::mousePress(&button, Qt::LeftButton);
  EXPECT_EQ(button.buttonState, 3);
  QTest::mouseRelease(&button, Qt::LeftButton);
  // After the release the button goes to 2 and not back to 1, because the pointer has not left it.
  // Only the leave event sent below returns it to 1.
  EXPECT_EQ(button.buttonState, 2);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&button, &leave);
  EXPECT_EQ(button.buttonState, 1);

  CCustomEdit edit(nullptr, true);
  edit.setPlainText(QStringLiteral("one\ntwo"));
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(edit.textCursor().selectedText(), QStringLiteral("one") + QChar(0x2029) + QStringLiteral("two"));
}

}  // namespace

// The application object has to exist before any widget is made. GoogleTest takes its own options
// out of the arguments, so the folder is read only afterwards: before that, argv[1] could be a
// test filter. Without an argument the pictures go to "screenshots" in the working directory.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  screenshotFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
  return RUN_ALL_TESTS();
}
