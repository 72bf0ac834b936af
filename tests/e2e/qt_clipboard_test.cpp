// The clipboard through Qt, the backend where the display is not X11, run here on a real X server
// so that Qt owns the clipboard as it does on any desktop.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/qt_clipboard.h"

namespace {

// A copy made in the program's own window after a result was written is a copy like any other,
// however often it follows: Qt frees what the program placed, and the copy's data may take its
// address.
TEST(QtClipboard, CopiesInTheProgramsOwnWindowAreNeverTakenForItsOwnWrite) {
  vx::QtClipboard clipboard;
  for (int round = 0; round < 200; ++round) {
    ASSERT_TRUE(clipboard.WriteText(L"result " + std::to_wstring(round)));
    for (const char* copy : {"copied in the window", "and copied again"}) {
      QGuiApplication::clipboard()->setText(QString::fromLatin1(copy));
    }
    const vx::ClipboardContent content = clipboard.Read();
    ASSERT_FALSE(content.makeText) << "taken for the program's own write in round " << round;
    EXPECT_EQ(content.text, L"and copied again");
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
