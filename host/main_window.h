#pragma once
// The program's one window: a frameless window with a painted caption (logo, title, minimize and
// close buttons) over a tab control of ten pages. Closing only hides it; the program lives on in
// the tray and keeps watching the clipboard. It owns the command state and the clipboard host.
#include <QImage>
#include <QWidget>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "arrays/array_store.h"
#include "arrays/command_processor.h"
#include "host/core/clipboard_host.h"
#include "host/core/one_stop.h"
#include "host/core/window_layout.h"
#include "platform/qt/qt_event_loop.h"
#include "ui/caption_drag.h"
#include "ui/pages.h"
#include "ui/tray.h"

class QTabWidget;

class CVastrodeDlg : public QWidget {
 public:
  // dataHome: where the array database lives (the user's data home unless a test says otherwise).
  explicit CVastrodeDlg(bool background, const std::filesystem::path& dataHome = DefaultDataHome());
  ~CVastrodeDlg() override;

  // What a double click on the tray icon or a second start does: unpark, show, restore.
  void ShowFromTray();
  // The one stop that every way the program ends runs. No new work is taken from its beginning; a
  // width being typed is kept; the window and the tray icon go (while the display still serves
  // them); the work gets a few seconds whatever the database does; and each array or setting that
  // could not be written is named: on standard error, and in a desktop notification while the
  // session bus answers. The caller then ends the event loop, or the process where the loop cannot
  // go on.
  vx::COneStop& Stopping() { return stopping; }
  // Exit on the tray menu and the stop signals, whatever windows are open: the stop, then the end
  // of the event loop with the status of the first ending.
  void Exit(int status = 0);
  // Also done as the stop begins, from whichever thread it begins on (a second start is no longer
  // answered).
  void AlsoAtTheStop(std::function<void()> call) { atTheStop = std::move(call); }

  bool IsParkedOffScreen() const { return parkedOffScreen; }
  const vx::CaptionLayout& Caption() const { return caption; }
  QTabWidget* TabControl() { return tabControl; }
  CTrayIcon* Tray() { return tray.get(); }
  CArrayStore& Store() { return store; }
  int captionHeight = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class SysCommand { kClose, kMinimize, kRestore };
  void OnSysCommand(SysCommand command);
  void PauseExampleAnimation();
  // Plays the Examples animation again and redraws the window shortly after.
  void ResumeExampleAnimation();
  // The stop's steps.
  vx::COneStop::Steps StopSteps();
  // The window and the tray icon go, and the display is given a moment to take them away. True
  // when it answered.
  bool Withdraw(bool displayServes);
  // Waits for the running workers, and has the store try once more what it has not written, all
  // until the deadline. True when nothing runs any more.
  bool StopWork(vx::COneStop::Clock::time_point deadline);
  // Names what could not be written, waiting for the notification no longer than the deadline.
  void TellUnsaved(vx::COneStop::Clock::time_point deadline);
  // The connection the clipboard is watched through broke: told, and the program ends when no new
  // one could be had, since it could no longer hear of any copy.
  void OnClipboardBroken(bool reopened);
  bool IsTabWidthEmpty(const std::wstring& tabWidthText) const { return tabWidthText.empty(); }
  void OnTabSelChange(int index);
  // The General page is shown and its tab width is empty: the tab may not change.
  bool GeneralPageHeld() const;
  // Prompts and keeps the General page while it is held; true when refused.
  bool RefuseLeavingGeneralPage();
  // Whether an event on the tab strip or the tab control would change the tab.
  bool AsksToLeaveTab(QObject* watched, QEvent* event) const;
  void ShowAbout();
  void BuildTabControl();
  void LoadCaptionImages();
  // Sprite cells: x 0 normal, 90 pressed, 180 hover.
  void SetCloseCell(int cellX);
  void SetMinimizeCell(int cellX);
  void ResetButtonsToNormal();

  // The store and the command state outlive the host that hands them to the workers.
  CArrayStore store;
  CCommandProcessor commandProcessor{store};
  vx::SystemClock clock;
  // The loop outlives the clipboard, which hands it changes and readings until it is gone.
  vx::QtEventLoop loop;
  std::unique_ptr<vx::IClipboard> clipboard;
  std::unique_ptr<vx::CClipboardHost> host;

  CSettingsDialog* settingsPage;
  CExampleDialog* examplePage;
  std::array<CPageShell*, 10> pages{};
  QTabWidget* tabControl = nullptr;
  int currentTab = 0;
  bool refusingTabChange = false;

  vx::CaptionLayout caption{};
  QImage logoImage, minimizeButtonImage, closeButtonImage;
  int closeCell = 0, minimizeCell = 0;
  bool closeNormal = true, minimizeNormal = true;

  CCaptionDrag captionDrag;

  bool parkedOffScreen = false;
  int parkedWidth = 0, parkedHeight = 0;
  std::unique_ptr<CTrayIcon> tray;

  std::function<void()> atTheStop;
  // Last: it is gone, its thread joined, before anything its steps use.
  vx::COneStop stopping{StopSteps()};
};
