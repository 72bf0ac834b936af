#pragma once
// Pictures: still images from the program's resources, and animated GIFs that play frame by
// frame into a rectangle of a window, each frame for its own delay, looping for ever.
#include <QImage>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <cstdint>
#include <vector>

class QPainter;
class QWidget;

// Loads a picture compiled into the program (":/images/<name>"). False when it is missing; a
// picture that does not decode leaves the image null, which draws nothing.
bool LoadImageFromResource(const QString& name, QImage& image);

// The orange frame of the given width around a picture's rectangle.
void DrawPictureFrame(QPainter& painter, const QRect& picture, int frameWidth);

// A frame's display time: the GIF's delay in hundredths of a second, times 10; a delay below
// 10 ms or above 5000 ms plays at 80 ms.
int FrameDelayMs(uint32_t hundredths);
// The delay of each frame as written in the file (Qt rounds delays its own way), in frame order.
std::vector<uint32_t> ReadGifFrameDelays(const QByteArray& bytes);

class ImageEx : public QObject {
 public:
  explicit ImageEx(const QString& fileName);
  ~ImageEx() override;

  // Remembers where to draw; starts playing when the picture loaded, has more than one frame
  // and is not playing yet. A still or missing picture is never drawn.
  bool StartAnimation(QWidget* window, const QRect& drawRect);
  void Pause();
  void Resume();
  void StopAnimation();
  // Draws the current frame into the rectangle while playing; the owner calls it when it paints.
  void Draw(QPainter& painter) const;

  int Width() const { return loaded ? frames.front().width() : 0; }
  int Height() const { return loaded ? frames.front().height() : 0; }
  bool IsLoaded() const { return loaded; }
  bool IsPlaying() const { return playing; }
  bool IsPaused() const { return paused; }
  unsigned FrameCount() const { return frameCount; }
  int CurrentFrame() const { return currentFrame; }
  int CurrentDelayMs() const;
  // Moves on to the next frame as the timer does; for tests that step through a picture.
  void ShowNextFrame();

 private:
  void ScheduleNextFrame();

  std::vector<QImage> frames;
  std::vector<uint32_t> frameDelays;
  unsigned frameCount = 0;
  bool loaded = false;
  bool playing = false;
  bool paused = false;
  int currentFrame = 0;
  QWidget* window = nullptr;
  QRect drawRect;
  QTimer timer;
};
