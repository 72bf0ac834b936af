// The main window drawn offscreen: its caption, tab strip and tray menu, its hide-instead-of-close
// behaviour, and a screenshot written for a person to look at.
// Usage: vx-window-shot <folder for the screenshot>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QMouseEvent>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>

#include "host/main_window.h"
#include "ui/custom_controls.h"
#include "ui/dialog_units.h"
#include "ui/pages.h"
#include "ui/popups.h"
#include "ui/window_place.h"

namespace {

QString screenshotFolder;

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

TEST(HostWindow, CaptionAndTabStripAreDrawnAndShot) {
  CVastrodeDlg window(false);
  window.show();
  Settle();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Vastrode-TKRB"));
  EXPECT_EQ(window.captionHeight, 31);

  QTabWidget* tabs = window.TabControl();
  const QStringList titles = {"    General    ", "  Quick Start 1  ", "  Quick Start 2  ", "    Examples    ",
                              "    Commands    ", "  String Types  ",  "  Key Words  ",     "  Operations  ",
                              "    Arrays    ",   "    Help    "};
  ASSERT_EQ(tabs->count(), titles.size());
  for (int i = 0; i < tabs->count(); ++i) EXPECT_EQ(tabs->tabText(i), titles[i]) << i;
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(tabs->tabBar()->tabRect(0).height(), 49);
  EXPECT_EQ(tabs->tabBar()->tabRect(0).width(), 89);
  EXPECT_EQ(tabs->geometry().top(), window.captionHeight);
  // The margin under the tab control equals the one at its left.
  EXPECT_EQ(window.height() - tabs->geometry().bottom() - 1, tabs->geometry().left());

  QImage shot = window.grab().toImage();
  ASSERT_TRUE(QDir().mkpath(screenshotFolder));
  // One shot for each display scale the test runs at.
  const QString name = shot.devicePixelRatio() == 1 ? QStringLiteral("main-window.png")
                                                    : QStringLiteral("main-window-%1x.png").arg(shot.devicePixelRatio());
  const QString path = QDir(screenshotFolder).filePath(name);
  ASSERT_TRUE(shot.save(path)) << path.toStdString();
  std::printf("screenshot: %s\n", qPrintable(path));
  const qreal ratio = shot.devicePixelRatio();
  auto pixel = [&](int x, int y) { return shot.pixelColor(int(x * ratio), int(y * ratio)); };
  EXPECT_EQ(pixel(2, 2), QColor(58, 70, 100)) << "caption band";
  EXPECT_EQ(pixel(window.width() - 3, window.height() - 3), QColor(58, 70, 100)) << "margin";
  const vx::Rect close = window.Caption().CloseButton();
  EXPECT_NE(pixel((close.left + close.right) / 2, 15), QColor(58, 70, 100)) << "close glyph";
}

// Every framed text box, plain or formatted, on every page shows its frame on all four sides, on
// the outermost pixels it fills: at a scale such as 1.25, a line on a logical edge falls between
// pixels and was lost, or drawn inside with the box's fill one pixel beyond it. Each page is shot
// at the scale of the run.
TEST(HostWindow, EveryFramedBoxHasAllFourSides) {
  CVastrodeDlg window(false);
  window.show();
  Settle();
  QTabWidget* tabs = window.TabControl();
  int boxes = 0;
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    Settle();
    const QImage shot = window.grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    ASSERT_TRUE(QDir().mkpath(screenshotFolder));
    ASSERT_TRUE(shot.save(QDir(screenshotFolder).filePath(QStringLiteral("page-%1-%2x.png").arg(i).arg(ratio))));
    for (const QWidget* box : tabs->widget(i)->findChildren<QWidget*>()) {
      const auto* framed = dynamic_cast<const CFramed*>(box);
      if (framed == nullptr || box->isHidden()) continue;
      ++boxes;
      // The pixels a widget fills: its edges rounded to the nearest device pixel.
      auto devicePixels = [&](const QWidget* widget) {
        const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        return QRect(QPoint(qRound(place.left() * ratio), qRound(place.top() * ratio)),
                     QPoint(qRound((place.left() + place.width()) * ratio) - 1,
                            qRound((place.top() + place.height()) * ratio) - 1));
      };
      // What lies on a box by design (the Help page's etched lines run along its box's edges).
      std::vector<QRect> above;
      const QObjectList& siblings = box->parent()->children();
      for (qsizetype k = siblings.indexOf(const_cast<QWidget*>(box)) + 1; k < siblings.size(); ++k) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings[k]);
        if (sibling != nullptr && sibling->isVisible()) above.push_back(devicePixels(sibling));
      }
      const QRect pixels = devicePixels(box);
      const int l = pixels.left(), t = pixels.top(), r = pixels.right() + 1, b = pixels.bottom() + 1;
      const std::string where = QStringLiteral("page %1, %2").arg(i).arg(box->objectName()).toStdString();
      const QColor fill = box->palette().color(QPalette::Base), frame = framed->frameColour;
      int missing = 0;
      auto check = [&](int x, int y) {
        for (const QRect& other : above) {
          if (other.contains(x, y)) return;
        }
        missing += shot.pixelColor(x, y) != frame;
      };
      for (int x = l; x < r; ++x) check(x, t), check(x, b - 1);
      for (int y = t; y < b; ++y) check(l, y), check(r - 1, y);
      EXPECT_EQ(missing, 0) << where << ": frame pixels missing";
      // Nothing of the box's own fill shows outside its frame.
      const int midX = (l + r) / 2, midY = (t + b) / 2;
      for (QPoint outside : {QPoint(midX, t - 1), QPoint(midX, b), QPoint(l - 1, midY), QPoint(r, midY)}) {
        EXPECT_NE(shot.pixelColor(outside), fill) << where << " at " << outside.x() << "," << outside.y();
      }
    }
  }
  EXPECT_EQ(boxes, 38);
}

TEST(HostWindow, PaintedArtHasThePixelsOfTheScreen) {
  CVastrodeDlg window(false);
  window.show();
  Settle();
  const qreal ratio = window.devicePixelRatioF();
  auto* general = static_cast<CSettingsDialog*>(window.TabControl()->widget(0));
  const QImage& art = general->BackgroundBitmap();
  EXPECT_EQ(art.devicePixelRatio(), ratio);
  // Made once at the page's first size, 690 x 379 dialog units.
  EXPECT_EQ(art.size(), QSize(DialogUnitsToPixelsX(690), DialogUnitsToPixelsY(379)) * ratio);

  CAboutDlg about(&window, window.captionHeight);
  const QLabel* icon = about.findChildren<QLabel*>().value(0);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->pixmap().devicePixelRatio(), ratio);
}

TEST(HostWindow, WindowIsPlacedWithinTheScreensAvailableArea) {
  CVastrodeDlg window(false);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect placed = window.geometry();
  EXPECT_LE(placed.right(), area.right());
  EXPECT_GE(placed.top(), area.top());
  if (placed.width() <= area.width()) {
    EXPECT_GE(placed.left(), area.left());
  }
  if (placed.height() <= area.height()) {
    EXPECT_LE(placed.bottom(), area.bottom());
  }
}

TEST(HostWindow, PlacementCentresAndKeepsWithinTheArea) {
  struct Case {
    const char* what;
    QRect over;
    QSize size;
    QRect area;
    QPoint expected;
  };
  const QRect screen(0, 0, 1280, 900), belowPanel(0, 32, 1280, 868);
  const Case cases[] = {
      {"fits: centred", screen, QSize(1044, 705), screen, QPoint(118, 97)},
      {"wider than the area: its right edge, with the caption buttons, at the area's", QRect(0, 0, 1024, 720),
       QSize(1044, 705), QRect(0, 0, 1024, 720), QPoint(-20, 7)},
      {"larger both ways, on a screen with a panel: right edge and top edge at the area's", QRect(0, 0, 1280, 800),
       QSize(1305, 881), QRect(0, 32, 1280, 768), QPoint(-25, 32)},
      {"taller than the area: at its top edge", screen, QSize(400, 1000), belowPanel, QPoint(440, 32)},
      {"over a window near the right edge: pulled back in", QRect(1000, 300, 200, 100), QSize(680, 478), screen,
       QPoint(600, 111)},
      {"over a window under the panel: below it", QRect(100, 0, 400, 40), QSize(200, 200), belowPanel,
       QPoint(200, 32)},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceCentred(c.over, c.size, c.area), c.expected) << c.what;
}

TEST(HostWindow, CaptionIsWithinTheAreaWhereItsButtonsAre) {
  struct Case {
    const char* what;
    QRect frame;
    bool within;
  };
  // The band 39 high, its right end with the buttons 115 wide; the area below a panel and above
  // another.
  const QRect area(0, 32, 1280, 748);
  const Case cases[] = {
      {"the window's own place: top at the area's, right edge at the screen's", QRect(-25, 32, 1305, 881), true},
      {"bottom edge kept on the screen, caption above it", QRect(-25, -101, 1305, 881), false},
      {"top one pixel under the panel", QRect(-25, 31, 1305, 881), false},
      {"the band's left end, with the logo, off the screen", QRect(-500, 100, 1305, 881), true},
      {"the buttons one pixel past the right edge", QRect(-24, 100, 1305, 881), false},
      {"only the band above the lower panel", QRect(100, 741, 400, 300), true},
      {"the band one pixel into the lower panel", QRect(100, 742, 400, 300), false},
      {"the buttons off the left edge", QRect(-1200, 100, 1305, 881), false},
  };
  for (const Case& c : cases) EXPECT_EQ(CaptionWithin(c.frame, 39, 115, area), c.within) << c.what;

  // Two monitors side by side, the right one with a panel at its top: the buttons may lie across
  // the edge between them, or on the right one.
  const QRegion twoMonitors = QRegion(0, 0, 1280, 1024) + QRegion(1280, 32, 1280, 992);
  const Case acrossMonitors[] = {
      {"buttons on the right monitor, the window mostly on the left one", QRect(600, 100, 1044, 705), true},
      {"buttons across the edge between the monitors", QRect(256, 100, 1044, 705), true},
      {"buttons under the right monitor's panel", QRect(600, 0, 1044, 705), false},
      {"buttons past the right monitor's edge", QRect(1600, 100, 1044, 705), false},
  };
  for (const Case& c : acrossMonitors) EXPECT_EQ(CaptionWithin(c.frame, 39, 115, twoMonitors), c.within) << c.what;
}

// Where a window manager puts a window: the window moves, and the toolkit reports the move as
// spontaneous (the window's own moves are not).
void PlacedByWindowManager(QWidget& window, QPoint at) {
  const QPoint before = window.pos();
  window.move(at);
  QMoveEvent placed(at, before);
  QSpontaneKeyEvent::setSpontaneous(&placed);
  QApplication::instance()->notify(&window, &placed);
}

// A window manager that places a window taller than the screen with its bottom edge on it, and
// what a user does who moves the window on: the first is undone after each show, the second never.
TEST(HostWindow, OnlyTheWindowManagersPlacingAfterAShowIsUndone) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(area.width() / 2, area.height() + 200);
  KeepCaptionOnScreen(&window, 30, 100);
  CentreWindow(&window, nullptr);
  const QPoint placed = window.pos();
  const QPoint bottomOnScreen(placed.x(), area.bottom() + 1 - window.height());
  const QPoint pastTheRightEdge(area.right() - 50, placed.y());
  window.show();
  Settle();
  EXPECT_EQ(window.pos(), placed);
  PlacedByWindowManager(window, bottomOnScreen);
  Settle();
  EXPECT_EQ(window.pos(), placed) << "the caption was left above the screen";
  // Placed: whatever moves it from now on is the user's.
  PlacedByWindowManager(window, pastTheRightEdge);
  Settle();
  EXPECT_EQ(window.pos(), pastTheRightEdge);
  // Minimised and restored, or hidden and shown: where the user left it is not judged, and where
  // the window manager puts it afresh is.
  window.hide();
  window.show();
  Settle();
  EXPECT_EQ(window.pos(), pastTheRightEdge);
  PlacedByWindowManager(window, bottomOnScreen);
  Settle();
  EXPECT_EQ(window.pos(), placed);
  // A window manager that keeps the place asked for says nothing: a while after the show, a move
  // is the user's.
  window.hide();
  window.show();
  Settle();
  QTest::qWait(kWindowManagerPlacingMs + 500);
  PlacedByWindowManager(window, bottomOnScreen);
  Settle();
  EXPECT_EQ(window.pos(), bottomOnScreen);
  // So is a move after the user pressed a button in the window.
  window.move(placed);
  window.hide();
  window.show();
  Settle();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.windowHandle(), &press);
  PlacedByWindowManager(window, bottomOnScreen);
  Settle();
  EXPECT_EQ(window.pos(), bottomOnScreen);
}

TEST(HostWindow, TrayMenuListsTutorialWebsiteAboutExit) {
  CVastrodeDlg window(true);
  QStringList texts;
  for (QAction* action : window.Tray()->Menu()->actions()) texts << action->text();
  EXPECT_EQ(texts, (QStringList{"Tutorial", "Vastrode Website", "About Vastrode...", "Exit"}));
}

TEST(HostWindow, ClosingAndEscOnlyHide) {
  CVastrodeDlg window(false);
  window.show();
  Settle();
  window.close();
  Settle();
  EXPECT_TRUE(window.isHidden());
  window.ShowFromTray();
  Settle();
  EXPECT_TRUE(window.isVisible());
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&window, &esc);
  EXPECT_TRUE(window.isHidden());
}

void Mouse(QWidget& window, QEvent::Type type, QPoint at) {
  QMouseEvent event(type, QPointF(at), window.mapToGlobal(QPointF(at)), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &event);
}

TEST(HostWindow, CloseButtonHidesOnlyWhenReleasedOnIt) {
  CVastrodeDlg window(false);
  window.show();
  Settle();
  const vx::Rect close = window.Caption().CloseButton();
  const QPoint onClose((close.left + close.right) / 2, close.bottom / 2);
  Mouse(window, QEvent::MouseButtonPress, onClose);
  Mouse(window, QEvent::MouseButtonRelease, QPoint(400, 300));
  Settle();
  EXPECT_TRUE(window.isVisible()) << "released outside the button";
  Mouse(window, QEvent::MouseButtonPress, onClose);
  Mouse(window, QEvent::MouseButtonRelease, onClose);
  Settle();
  EXPECT_TRUE(window.isHidden());
  EXPECT_FALSE(window.isMinimized());
}

TEST(HostWindow, BackgroundStartShowsNothingUntilActivated) {
  CVastrodeDlg window(true);
  Settle();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.IsParkedOffScreen());
  window.ShowFromTray();
  Settle();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.IsParkedOffScreen());
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  screenshotFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
  return RUN_ALL_TESTS();
}
