#include "host/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/constants.h"
#include "platform/desktop.h"
#include "platform/qt/desktop_qt.h"
#include "platform/qt/system_clipboard.h"
#include "platform/qt/window_hints.h"
#include "ui/custom_controls.h"
#include "ui/desktop_notice.h"
#include "ui/popups.h"
#include "ui/program_icon.h"
#include "ui/tab_titles.h"
#include "ui/window_place.h"

namespace {

const QColor kCaptionColour(58, 70, 100);
const QColor kTitleColour(220, 220, 220);
constexpr int kRedrawAfterRestoreMs = 50;
// The display is given this long to take the window and the icon away as the program ends; one
// that has not answered by then is not waited on again.
constexpr std::chrono::milliseconds kDisplayWait(500);

std::chrono::milliseconds Left(vx::COneStop::Clock::time_point deadline) {
  return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - vx::COneStop::Clock::now()),
                  std::chrono::milliseconds(0));
}

// The main window's template: the tab control at (6, 19) dialog units, 684 wide, in a window
// 696 wide.
constexpr int kTabLeftUnits = 6, kTabTopUnits = 19, kTabWidthUnits = 684, kWindowWidthUnits = 696;

}  // namespace

CVastrodeDlg::CVastrodeDlg(bool background, const std::filesystem::path& dataHome)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint), store(dataHome) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setMouseTracking(true);
  const QIcon mainIcon = ProgramIcon();
  setWindowIcon(mainIcon);

  const int tabLeft = DialogUnitsToPixelsX(kTabLeftUnits);
  captionHeight = DialogUnitsToPixelsY(kTabTopUnits);
  caption = vx::CaptionLayout::For(DialogUnitsToPixelsX(kWindowWidthUnits), captionHeight);

  clipboard = vx::OpenSystemClipboard(loop);
  host = std::make_unique<vx::CClipboardHost>(commandProcessor, *clipboard, clock, loop);
  clipboard->SetChangeHandler([this] { host->OnClipboardUpdate(); });
  clipboard->SetBreakHandler([this](bool reopened) { OnClipboardBroken(reopened); });
  loop.SetTimerHandler([this](int id) {
    if (id == vx::ID_TIMER_REDRAW) {
      update();
      return;
    }
    host->OnTimer(id);
  });

  // A save that fails is never silent: the user hears of it at once, and the array stays
  // reachable for the session.
  store.SetNoticeHandler([this](const std::wstring& message) {
    loop.RunOnUiThread([this, message] { ShowDesktopNotice(tray.get(), message); });
  });

  LoadCaptionImages();
  BuildTabControl();

  const vx::TabItemSize item = vx::TabItemSize::For(captionHeight);
  const int pageHeight = settingsPage->height();
  tabControl->setGeometry(tabLeft, captionHeight, DialogUnitsToPixelsX(kTabWidthUnits), pageHeight + item.height);
  setFixedSize(caption.clientWidth, tabLeft + captionHeight + pageHeight + item.height);
  KeepCaptionOnScreen(this, captionHeight, caption.clientWidth - caption.MinimizeButton().left);

  tray = std::make_unique<CTrayIcon>(
      mainIcon, TrayActions{[this] { ShowFromTray(); },
                            [this] { OpenLinkOrTell(this, captionHeight, vx::kTutorialPage); },
                            [this] { OpenLinkOrTell(this, captionHeight, vx::kWebSite); },
                            [this] { ShowAbout(); },
                            [this] { Exit(); }});
  tray->Add();

  if (vx::AutostartEntryExists()) settingsPage->SetAutoStartChecked(true);
  if (background) {
    // Nothing shows until the tray icon is activated or the program is started again.
    parkedOffScreen = true;
    parkedWidth = width();
    parkedHeight = height();
  } else {
    CentreWindow(this, nullptr);
  }
  setWindowTitle(QStringLiteral("Vastrode-TKRB"));
}

CVastrodeDlg::~CVastrodeDlg() {
  store.SetNoticeHandler(nullptr);
  tray->Remove();
  // The pages go while the store they write to is still there: the window's own end closes it and
  // takes the focus from the tab width's edit, which stores the width. The tab control is no longer
  // watched as it goes.
  tabControl->tabBar()->removeEventFilter(this);
  tabControl->removeEventFilter(this);
  disconnect(tabControl, nullptr, this, nullptr);
  delete tabControl;
  tabControl = nullptr;
}

vx::COneStop::Steps CVastrodeDlg::StopSteps() {
  vx::COneStop::Steps steps;
  steps.refuseWork = [this] {
    host->StopTakingWork();
    if (atTheStop) atTheStop();
  };
  steps.handOver = [this] { settingsPage->StorePendingTabWidth(); };
  steps.withdraw = [this](bool displayServes) { return Withdraw(displayServes); };
  steps.finishWork = [this](vx::COneStop::Clock::time_point deadline) { return StopWork(deadline); };
  steps.tell = [this](vx::COneStop::Clock::time_point deadline) { TellUnsaved(deadline); };
  steps.endProcess = [](int status) { std::_Exit(status); };
  return steps;
}

void CVastrodeDlg::Exit(int status) {
  // The loop ends through exit(), not quit(): quit() first asks every window to close and gives up
  // when one refuses, and this window's close only hides it.
  QCoreApplication::exit(stopping.RunOnUiThread(status, true));
}

void CVastrodeDlg::OnClipboardBroken(bool reopened) {
  if (reopened) {
    std::fprintf(stderr, "Vastrode: the connection to the clipboard broke; a new one was opened.\n");
    return;
  }
  std::fprintf(stderr, "Vastrode: the connection to the clipboard broke and no new one can be opened; "
                       "Vastrode ends.\n");
  Exit(1);
}

bool CVastrodeDlg::Withdraw(bool displayServes) {
  // Taking a window down asks the display where the pointer is, and would wait for good on one
  // that stopped answering: the display is asked first, with a bound. One that does not answer
  // takes the windows away itself when the process ends.
  if (!displayServes || !vx::SyncDisplay(kDisplayWait)) return false;
  hide();
  tray->Remove();
  // Handed to the display now, not after the wait for the work; never by running the event loop,
  // which would run timers and queued calls inside the stop.
  return vx::SyncDisplay(kDisplayWait);
}

bool CVastrodeDlg::StopWork(vx::COneStop::Clock::time_point deadline) {
  const bool workersEnded = host->Shutdown(Left(deadline));
  // What is not written yet is tried once more, even when a worker hangs.
  store.Close(Left(deadline));
  return workersEnded && store.SavingEnded();
}

void CVastrodeDlg::TellUnsaved(vx::COneStop::Clock::time_point deadline) {
  const std::wstring unsaved = store.UnsavedNotice();
  if (unsaved.empty()) return;
  // Standard error always: a session log keeps it when nothing else can show it.
  std::fprintf(stderr, "Vastrode: %s\n", QString::fromStdWString(unsaved).toLocal8Bit().constData());
  std::fflush(stderr);
  TellBeforeEnding(unsaved, Left(deadline));
}

void CVastrodeDlg::LoadCaptionImages() {
  // A picture that cannot be loaded stays null and is not drawn.
  logoImage.load(QStringLiteral(":/images/logo.png"));
  minimizeButtonImage.load(QStringLiteral(":/images/minimize.png"));
  closeButtonImage.load(QStringLiteral(":/images/close.png"));
}

void CVastrodeDlg::BuildTabControl() {
  auto* ownerDrawnTabs = new COwnerdrawTabCtrl(this);
  tabControl = ownerDrawnTabs;
  tabControl->setObjectName(QStringLiteral("tabControl"));
  const vx::TabItemSize item = vx::TabItemSize::For(captionHeight);
  ownerDrawnTabs->Bar()->SetItemSize(QSize(item.width, item.height));

  settingsPage = new CSettingsDialog(&store);
  examplePage = new CExampleDialog;
  pages = {settingsPage,         new CQuickStart1Dialog, new CQuickStart2Dialog, examplePage,
           new CCommandDialog,   new CStringTypeDialog,  new CKeyWordDialog,     new COperationDialog,
           new CArrayDialog,     new CHelpDialog};
  const std::array<std::wstring, 10> titles = {
      GetGeneralTabTitle(),     GetQuickStart1TabTitle(), GetQuickStart2TabTitle(), GetExamplesTabTitle(),
      GetCommandsTabTitle(),    GetStringTypesTabTitle(), GetKeyWordsTabTitle(),    GetOperationsTabTitle(),
      GetArraysTabTitle(),      GetHelpTabTitle()};
  const int pageHeight = settingsPage->height();
  for (size_t i = 0; i < pages.size(); ++i) {
    pages[i]->setMinimumHeight(pageHeight);
    tabControl->addTab(pages[i], QString::fromStdWString(titles[i]));
  }
  for (CPageShell* page : pages) page->OnInitDialog(captionHeight);
  tabControl->setCurrentIndex(0);
  connect(tabControl, &QTabWidget::currentChanged, this, &CVastrodeDlg::OnTabSelChange);
  tabControl->tabBar()->installEventFilter(this);
  tabControl->installEventFilter(this);
}

bool CVastrodeDlg::GeneralPageHeld() const { return currentTab == 0 && IsTabWidthEmpty(settingsPage->tabWidthText); }

bool CVastrodeDlg::RefuseLeavingGeneralPage() {
  if (!GeneralPageHeld()) return false;
  ShowPrompt(this, L"", L"Please enter an integer between 0 and 16.", captionHeight);
  settingsPage->TabWidthEdit()->setFocus();
  return true;
}

bool CVastrodeDlg::AsksToLeaveTab(QObject* watched, QEvent* event) const {
  QTabBar* bar = tabControl->tabBar();
  if (watched == bar) {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        const int clicked = bar->tabAt(press->position().toPoint());
        return press->button() == Qt::LeftButton && clicked >= 0 && clicked != currentTab;
      }
      case QEvent::Wheel: {
        // Turning towards the next tab; the strip does not wrap round.
        const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
        return (turn.x() + turn.y() < 0 && currentTab + 1 < bar->count()) || (turn.x() + turn.y() > 0 && currentTab > 0);
      }
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return (key == Qt::Key_Right && currentTab + 1 < bar->count()) || (key == Qt::Key_Left && currentTab > 0);
      }
      default:
        return false;
    }
  }
  // Ctrl+Tab and Ctrl+Shift+Tab reach the tab control from whatever inside it has the focus; they
  // wrap round.
  if (watched == tabControl && event->type() == QEvent::KeyPress) {
    const auto* press = static_cast<QKeyEvent*>(event);
    return (press->modifiers() & Qt::ControlModifier) &&
           (press->key() == Qt::Key_Tab || press->key() == Qt::Key_Backtab) && bar->count() > 1;
  }
  return false;
}

bool CVastrodeDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched != tabControl && watched != tabControl->tabBar()) return QWidget::eventFilter(watched, event);
  // Leaving the General page is refused before the page changes, as a tab control's "changing"
  // notice allows, whatever way the change comes; the General page stays shown and its edit keeps
  // the focus.
  if (AsksToLeaveTab(watched, event) && RefuseLeavingGeneralPage()) return true;
  // Wheel turns too small to change the tab yet are held back as well, so the strip cannot gather
  // them into a change.
  if (event->type() == QEvent::Wheel && GeneralPageHeld()) return true;
  return QWidget::eventFilter(watched, event);
}

void CVastrodeDlg::OnTabSelChange(int index) {
  if (refusingTabChange) return;
  // A change that came without any of the events above (none that a user makes) is turned back
  // after the fact.
  if (index != 0 && GeneralPageHeld()) {
    refusingTabChange = true;
    tabControl->setCurrentIndex(0);
    refusingTabChange = false;
    RefuseLeavingGeneralPage();
    return;
  }
  currentTab = index;
  if (index >= 0 && index < int(pages.size())) pages[index]->setFocus();
}

void CVastrodeDlg::ShowAbout() {
  CAboutDlg about(this, captionHeight);
  about.exec();
}

void CVastrodeDlg::ShowFromTray() {
  if (parkedOffScreen) {
    resize(parkedWidth, parkedHeight);
    CentreWindow(this, nullptr);
    parkedOffScreen = false;
  }
  if (isHidden()) vx::ClearStartMinimised(this);
  show();
  OnSysCommand(SysCommand::kRestore);
}

void CVastrodeDlg::OnSysCommand(SysCommand command) {
  switch (command) {
    case SysCommand::kClose:
      PauseExampleAnimation();
      hide();
      return;
    case SysCommand::kMinimize:
      PauseExampleAnimation();
      showMinimized();
      return;
    case SysCommand::kRestore:
      ResumeExampleAnimation();
      showNormal();
      raise();
      activateWindow();
      return;
  }
}

void CVastrodeDlg::PauseExampleAnimation() { examplePage->PauseAnimation(); }

void CVastrodeDlg::ResumeExampleAnimation() {
  examplePage->ResumeAnimation();
  loop.ArmTimer(vx::ID_TIMER_REDRAW, kRedrawAfterRestoreMs);
}

void CVastrodeDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kCaptionColour);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);

  QFont font(QStringLiteral("Helvetica"));
  font.setPixelSize(caption.TitlePixelSize());
  painter.setFont(font);
  painter.setPen(kTitleColour);
  painter.drawText(QRect(caption.TitleX(), caption.TitleY(), caption.clientWidth, captionHeight),
                   Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Vastrode"));

  auto drawCell = [&](const QImage& sprite, const vx::Rect& button, int cellX) {
    if (sprite.isNull()) return;
    painter.drawImage(QRect(button.left, button.top, button.right - button.left, button.bottom - button.top), sprite,
                      QRect(cellX, 0, vx::CaptionLayout::kSpriteCellWidth, vx::CaptionLayout::kSpriteCellHeight));
  };
  drawCell(closeButtonImage, caption.CloseButton(), closeCell);
  drawCell(minimizeButtonImage, caption.MinimizeButton(), minimizeCell);
  if (!logoImage.isNull()) {
    vx::Rect logo = caption.Logo();
    painter.drawImage(QRect(logo.left, logo.top, logo.right - logo.left, logo.bottom - logo.top), logoImage);
  }
}

void CVastrodeDlg::SetCloseCell(int cellX) {
  closeCell = cellX;
  closeNormal = cellX == 0;
  vx::Rect r = caption.CloseButton();
  update(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void CVastrodeDlg::SetMinimizeCell(int cellX) {
  minimizeCell = cellX;
  minimizeNormal = cellX == 0;
  vx::Rect r = caption.MinimizeButton();
  update(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void CVastrodeDlg::ResetButtonsToNormal() {
  if (!closeNormal) SetCloseCell(0);
  if (!minimizeNormal) SetMinimizeCell(0);
}

void CVastrodeDlg::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  const QPoint p = event->position().toPoint();
  captionDrag.Press(*event, caption.InDragArea(p.x(), p.y()));
  // The window has no system caption, so the caption band offers the system menu's own item.
  if (event->button() == Qt::RightButton && p.y() < captionHeight) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("&About Vastrode..."), this, [this] { ShowAbout(); });
    menu.exec(event->globalPosition().toPoint());
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  if (caption.CloseButton().StrictlyContains(p.x(), p.y())) {
    SetCloseCell(90);
  } else if (caption.MinimizeButton().StrictlyContains(p.x(), p.y())) {
    SetMinimizeCell(90);
  }
}

void CVastrodeDlg::mouseMoveEvent(QMouseEvent* event) {
  captionDrag.Move(*this, *event);
  const QPoint p = event->position().toPoint();
  // A button is redrawn only when its look changes.
  if (caption.CloseButton().StrictlyContains(p.x(), p.y())) {
    if (closeNormal) SetCloseCell(180);
    if (!minimizeNormal) SetMinimizeCell(0);
  } else if (caption.MinimizeButton().StrictlyContains(p.x(), p.y())) {
    if (minimizeNormal) SetMinimizeCell(180);
    if (!closeNormal) SetCloseCell(0);
  } else {
    ResetButtonsToNormal();
  }
  QWidget::mouseMoveEvent(event);
}

void CVastrodeDlg::leaveEvent(QEvent* event) {
  ResetButtonsToNormal();
  QWidget::leaveEvent(event);
}

void CVastrodeDlg::mouseReleaseEvent(QMouseEvent* event) {
  captionDrag.Release();
  const QPoint p = event->position().toPoint();
  // The pressed look stays until the next move or leave.
  if (event->button() == Qt::LeftButton) {
    if (caption.CloseButton().StrictlyContains(p.x(), p.y())) {
      QMetaObject::invokeMethod(this, [this] { OnSysCommand(SysCommand::kClose); }, Qt::QueuedConnection);
    } else if (caption.MinimizeButton().StrictlyContains(p.x(), p.y())) {
      QMetaObject::invokeMethod(this, [this] { OnSysCommand(SysCommand::kMinimize); }, Qt::QueuedConnection);
    }
  }
  QWidget::mouseReleaseEvent(event);
}

void CVastrodeDlg::keyPressEvent(QKeyEvent* event) {
  // Esc hides the window; Enter never closes it.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  QWidget::keyPressEvent(event);
}

void CVastrodeDlg::closeEvent(QCloseEvent* event) {
  // Closing only hides: the program lives on in the tray.
  event->ignore();
  OnSysCommand(SysCommand::kClose);
}

void CVastrodeDlg::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    if (isMinimized()) {
      PauseExampleAnimation();
    } else if (isVisible()) {
      // Back from minimised by the window manager (taskbar, Alt+Tab, a pager), which goes round
      // our own restore: resume and redraw as it does.
      ResumeExampleAnimation();
    }
  }
  QWidget::changeEvent(event);
}
