#pragma once
// A small animated GIF writer: full frames on one shared palette, each with its own delay, looping.
#include <QByteArray>
#include <QImage>
#include <vector>

struct GifFrame {
  QImage image;
  int delayHundredths;
};

// All frames must have the size of the first. The palette holds at most 256 colours; each frame's
// colours map to their nearest palette entry.
QByteArray EncodeAnimatedGif(const std::vector<GifFrame>& frames, const QList<QRgb>& palette);
// A palette for text on flat colours: a 6x6x6 colour cube and a ramp of greys.
QList<QRgb> TextPalette();
