#pragma once
// The main window's measures, from its caption height: caption buttons, logo, title, drag area,
// tab items. Kept apart from the toolkit so the arithmetic is tested headless.

namespace vx {

struct Rect {
  int left, top, right, bottom;
  // Strictly inside: a point on an edge is on neither side of it.
  bool StrictlyContains(int x, int y) const { return x > left && x < right && y > top && y < bottom; }
};

struct CaptionLayout {
  int clientWidth;        // W
  int captionHeight;      // h: the top of the tab control
  int captionButtonWidth; // b

  static constexpr int kSpriteCellWidth = 90;
  static constexpr int kSpriteCellHeight = 60;

  // b = cell width × (h / cell height), in floating point, cut to an integer.
  static CaptionLayout For(int clientWidth, int captionHeight);

  Rect CloseButton() const { return {clientWidth - captionButtonWidth, 0, clientWidth, captionHeight}; }
  Rect MinimizeButton() const {
    return {clientWidth - 2 * captionButtonWidth, 0, clientWidth - captionButtonWidth, captionHeight};
  }
  Rect Logo() const {
    int side = 2 * captionHeight / 3;
    return {captionHeight / 6, captionHeight / 6, captionHeight / 6 + side, captionHeight / 6 + side};
  }
  int TitleX() const { return captionHeight; }
  int TitleY() const { return captionHeight / 4; }
  int TitlePixelSize() const { return captionHeight * 10 / 20; }
  bool InDragArea(int x, int y) const { return Rect{0, 0, clientWidth - 2 * captionButtonWidth, captionHeight}.StrictlyContains(x, y); }
};

// Tab items: m = int((h + 1) × 1.55) high and int(m × 1.85 − 1) wide.
struct TabItemSize {
  int width, height;
  static TabItemSize For(int captionHeight);
};

}  // namespace vx
