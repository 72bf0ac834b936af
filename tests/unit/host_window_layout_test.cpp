// The caption's measures and hit areas, and the tab item size.
#include <gtest/gtest.h>

#include "host/core/window_layout.h"

namespace vx {
namespace {

// The size is computed from the caption height alone, so two heights are checked: one could still
// pass if the scaling changed.
TEST(HostWindowLayout, TabItemsFollowTheCaptionHeight) {
  EXPECT_EQ(TabItemSize::For(39).height, 62);
  EXPECT_EQ(TabItemSize::For(39).width, 113);
  EXPECT_EQ(TabItemSize::For(31).height, 49);
  EXPECT_EQ(TabItemSize::For(31).width, 89);
}

TEST(HostWindowLayout, CaptionButtonsLogoAndTitle) {
  CaptionLayout layout = CaptionLayout::For(1044, 31);
  EXPECT_EQ(layout.captionButtonWidth, 46);  // 90 × 31 / 60 = 46.5, cut
  // The close button ends at the window's right edge, so its left is 1044 - 46 = 998; the minimize
  // button sits directly beside it, at 998 - 46 = 952.
  EXPECT_EQ(layout.CloseButton().left, 998);
  EXPECT_EQ(layout.MinimizeButton().left, 952);
  EXPECT_EQ(layout.Logo().left, 5);
  EXPECT_EQ(layout.Logo().right - layout.Logo().left, 20);
  // The logo spans 5 to 25, which leaves 6 pixels before the title.
  EXPECT_EQ(layout.TitleX(), 31);
  EXPECT_EQ(layout.TitleY(), 7);
  EXPECT_EQ(layout.TitlePixelSize(), 15);
}

TEST(HostWindowLayout, PointsOnEdgesBelongToNothing) {
  CaptionLayout layout = CaptionLayout::For(1044, 31);
  struct Case {
    int x, y;
    bool close, minimize, drag;
  };
  // At x = 998 the two buttons meet and neither takes the point. The drag area stops short of the
  // minimize button's left edge: 951 drags, 952 does nothing.
  for (const Case& c : {Case{1000, 10, true, false, false}, Case{998, 10, false, false, false},
                        Case{1044, 10, false, false, false}, Case{1000, 0, false, false, false},
                        Case{1000, 31, false, false, false}, Case{960, 15, false, true, false},
                        Case{952, 15, false, false, false}, Case{951, 15, false, false, true},
                        Case{0, 15, false, false, false}, Case{400, 0, false, false, false},
                        Case{400, 30, false, false, true}}) {
    // Every point is tried against all three areas, so an overlap fails too.
    EXPECT_EQ(layout.CloseButton().StrictlyContains(c.x, c.y), c.close) << c.x << "," << c.y;
    EXPECT_EQ(layout.MinimizeButton().StrictlyContains(c.x, c.y), c.minimize) << c.x << "," << c.y;
    EXPECT_EQ(layout.InDragArea(c.x, c.y), c.drag) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace vx
