/*
 * Decodes pictures with Qt and plays multi-frame ones on a single-shot timer. The constructor
 * decodes each frame up front and parses the same file's bytes for the delays. StartAnimation
 * stores the widget and rectangle; from then on each timeout moves currentFrame on and arms the
 * timer again with the new frame's delay. A frame change only requests a repaint of the rectangle,
 * so the owner has to call Draw while painting for it to appear.
 */
#include "ui/image_ex.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

bool LoadImageFromResource(const QString& name, QImage& image) {
  const QString path = QStringLiteral(":/images/") + name;
  if (!QFile::exists(path)) return false;
  image.load(path);
  return true;
}

void DrawPictureFrame(QPainter& painter, const QRect& picture, int f) {
  // r and b lie one past the picture's last pixel, unlike QRect::right() and bottom(): left 10 and
  // width 100 give r = 110, where the right strip starts.
  const int l = picture.left(), t = picture.top(), r = l + picture.width(), b = t + picture.height();
  const QColor orange(242, 140, 0);
  painter.fillRect(QRect(l - f, t - f, r - l + 2 * f, f), orange);
  painter.fillRect(QRect(l - f, b, r - l + 2 * f, f), orange);
  painter.fillRect(QRect(l - f, t - f, f, b - t + 2 * f), orange);
  painter.fillRect(QRect(r, t - f, f, b - t + 2 * f), orange);
}

int FrameDelayMs(uint32_t hundredths) {
  const uint64_t ms = uint64_t(hundredths) * 10;
  // 5 hundredths give 50 ms, 500 give 5000 ms and are kept, while 0 and 501 both give 80 ms. The
  // 64-bit product keeps a huge delay from wrapping into the accepted range.
  return ms < 10 || ms > 5000 ? 80 : int(ms);
}

std::vector<uint32_t> ReadGifFrameDelays(const QByteArray& bytes) {
  std::vector<uint32_t> delays;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype size = bytes.size();
  if (size < 13 || bytes.left(3) != "GIF") return delays;
  qsizetype at = 13;
  // The low three bits n mean 2^(n+1) colours of three bytes each, so n = 7 skips 768 bytes.
  if (data[10] & 0x80) at += 3 * (qsizetype(1) << ((data[10] & 7) + 1));
  auto skipSubBlocks = [&] {
    while (at < size && data[at] != 0) at += data[at] + 1;
    // Steps over the zero length byte that ends the chain. On truncated data this leaves at beyond
    // size, which ends the outer loop.
    ++at;
  };
  uint32_t pendingDelay = 0;
  while (at < size) {
    const unsigned char block = data[at];
    if (block == 0x3B) break;
    if (block == 0x21 && at + 1 < size) {
      // The delay is stored low byte first and precedes its image, so it is held until that image
      // is reached.
      if (data[at + 1] == 0xF9 && at + 5 < size) pendingDelay = data[at + 4] | (uint32_t(data[at + 5]) << 8);
      at += 2;
      skipSubBlocks();
    } else if (block == 0x2C && at + 9 < size) {
      const unsigned char flags = data[at + 9];
      at += 10;
      if (flags & 0x80) at += 3 * (qsizetype(1) << ((flags & 7) + 1));
      ++at;  // LZW minimum code size
      skipSubBlocks();
      delays.push_back(pendingDelay);
      // An image without a delay of its own then gets 0, which FrameDelayMs turns into 80 ms.
      pendingDelay = 0;
    } else {
      break;
    }
  }
  return delays;
}

ImageEx::ImageEx(const QString& fileName) {
  timer.setSingleShot(true);
  connect(&timer, &QTimer::timeout, this, [this] {
    ShowNextFrame();
    ScheduleNextFrame();
  });
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  QImageReader reader(fileName);
  while (reader.canRead()) {
    QImage frame = reader.read();
    if (frame.isNull()) break;
    frames.push_back(std::move(frame));
  }
  loaded = !frames.empty();
  frameCount = unsigned(frames.size());
  if (frameCount > 1) frameDelays = ReadGifFrameDelays(bytes);
}

ImageEx::~ImageEx() { StopAnimation(); }

int ImageEx::CurrentDelayMs() const {
  // The parser can stop before Qt's decoder does, so a frame without an entry counts as delay 0.
  return FrameDelayMs(size_t(currentFrame) < frameDelays.size() ? frameDelays[currentFrame] : 0);
}

bool ImageEx::StartAnimation(QWidget* target, const QRect& rect) {
  window = target;
  drawRect = rect;
  // The new target and rectangle are already stored here, so calling this during playback moves
  // the picture although it returns false.
  if (!loaded || frameCount <= 1 || playing) return false;
  playing = true;
  currentFrame = 0;
  if (window) window->update(drawRect);
  ScheduleNextFrame();
  return true;
}

void ImageEx::ScheduleNextFrame() {
  if (playing && !paused) timer.start(CurrentDelayMs());
}

void ImageEx::ShowNextFrame() {
  if (frameCount == 0) return;
  currentFrame = int((unsigned(currentFrame) + 1) % frameCount);
  if (window) window->update(drawRect);
}

void ImageEx::Pause() {
  if (frameCount <= 1) return;
  paused = true;
  // playing stays true, so Draw goes on showing the held frame; Resume then gives that frame its
  // full delay again.
  timer.stop();
}

void ImageEx::Resume() {
  if (frameCount <= 1) return;
  if (paused) {
    paused = false;
    ScheduleNextFrame();
  }
}

void ImageEx::StopAnimation() {
  timer.stop();
  playing = false;
  paused = false;
}

void ImageEx::Draw(QPainter& painter) const {
  // playing is set only when there are at least two frames, so the index below is valid.
  if (!playing || drawRect.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(drawRect, frames[size_t(currentFrame)]);
  painter.restore();
}
