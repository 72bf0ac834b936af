// The main window drawn offscreen: its caption, tab strip and tray menu, its hide-instead-of-close
// behaviour, and a screenshot written for a person to look at.
// Usage: vx-window-shot <folder for the screenshot>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>

#include "host/main_window.h"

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
  const QString path = QDir(screenshotFolder).filePath("main-window.png");
  ASSERT_TRUE(shot.save(path)) << path.toStdString();
  std::printf("screenshot: %s\n", qPrintable(path));
  const qreal ratio = shot.devicePixelRatio();
  auto pixel = [&](int x, int y) { return shot.pixelColor(int(x * ratio), int(y * ratio)); };
  EXPECT_EQ(pixel(2, 2), QColor(58, 70, 100)) << "caption band";
  EXPECT_EQ(pixel(window.width() - 3, window.height() - 3), QColor(58, 70, 100)) << "margin";
  const vx::Rect close = window.Caption().CloseButton();
  EXPECT_NE(pixel((close.left + close.right) / 2, 15), QColor(58, 70, 100)) << "close glyph";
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
