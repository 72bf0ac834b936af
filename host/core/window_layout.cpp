/*
 * Scales caption buttons and tab items from the caption height, cutting fractions to whole pixels.
 */
#include "host/core/window_layout.h"

namespace vx {

CaptionLayout CaptionLayout::For(int clientWidth, int captionHeight) {
  int buttonWidth = static_cast<int>(kSpriteCellWidth * (static_cast<double>(captionHeight) / kSpriteCellHeight));
  return {clientWidth, captionHeight, buttonWidth};
}

TabItemSize TabItemSize::For(int captionHeight) {
  int height = static_cast<int>((captionHeight + 1) * 1.55);
  // Width builds on the already cut height: caption 30 gives 48 high, 87 wide.
  return {static_cast<int>(height * 1.85 - 1), height};
}

}  // namespace vx
