// Draws the program's own pictures: the window and tray icon in the sizes taskbars, window lists,
// trays and desktop menus ask for (16, 24, 32, 48 and 128 pixels square, the same picture drawn
// afresh at each size rather than scaled down from the largest), the caption logo, the minimize and
// close sprite strips (four cells of 90 x 60: normal, pressed, hover, unused), the General page's
// background and diagram, and the example animations (from our engine's real results, under gif/).
// Usage: vx-make-images <resources folder>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "example_animations.h"
#include "page_art.h"

namespace {

const QColor kCaption(58, 70, 100);
const QColor kGlyph(220, 220, 220);

// A clipboard board with its clip, and an orange chevron: text going in and coming back changed.
QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size / 32.0;
  QLinearGradient board(0, 0, 0, size);
  board.setColorAt(0, QColor(96, 124, 186));
  board.setColorAt(1, QColor(44, 56, 92));
  p.setPen(QPen(QColor(230, 234, 242), 1.6 * s));
  p.setBrush(board);
  p.drawRoundedRect(QRectF(4.5 * s, 4.5 * s, 23 * s, 25 * s), 3.5 * s, 3.5 * s);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 234, 242));
  p.drawRoundedRect(QRectF(10.5 * s, 2 * s, 11 * s, 5.5 * s), 1.8 * s, 1.8 * s);
  QPainterPath chevron;
  chevron.moveTo(9.5 * s, 12 * s);
  chevron.lineTo(16 * s, 24.5 * s);
  chevron.lineTo(22.5 * s, 12 * s);
  p.setPen(QPen(QColor(255, 170, 60), 3.4 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(chevron);
  return image;
}

enum class Glyph { kMinimize, kClose };

QImage DrawSprite(Glyph glyph) {
  constexpr int kCellWidth = 90, kCellHeight = 60;
  QImage image(4 * kCellWidth, kCellHeight, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor hover = glyph == Glyph::kClose ? QColor(196, 43, 28) : QColor(86, 102, 142);
  const QColor backgrounds[3] = {kCaption, kCaption.darker(140), hover};
  for (int cell = 0; cell < 3; ++cell) {
    const QRectF area(cell * kCellWidth, 0, kCellWidth, kCellHeight);
    p.fillRect(area, backgrounds[cell]);
    p.setPen(QPen(kGlyph, 4.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = area.center();
    if (glyph == Glyph::kClose) {
      p.drawLine(c + QPointF(-13, -13), c + QPointF(13, 13));
      p.drawLine(c + QPointF(-13, 13), c + QPointF(13, -13));
    } else {
      p.drawLine(c + QPointF(-14, 0), c + QPointF(14, 0));
    }
  }
  return image;
}

// The committed pictures may have been compressed better by other tools since they were drawn: a
// file that already holds exactly these pixels is left as it is, so a run changes only what changed.
bool HoldsSamePixels(const QString& path, const QImage& image) {
  const QImage existing(path);
  return !existing.isNull() && existing.convertToFormat(image.format()) == image;
}

bool Save(const QImage& image, const QString& folder, const QString& name, const char* format = "PNG") {
  const QString path = folder + "/" + name;
  if (HoldsSamePixels(path, image) || image.save(path, format, 88)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

bool SaveFiles(const std::vector<std::pair<QString, QByteArray>>& files, const QString& folder) {
  QDir().mkpath(folder);
  for (const auto& [name, bytes] : files) {
    QFile file(folder + "/" + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: vx-make-images <resources folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  bool ok = Save(DrawIcon(128), folder, "icon.png");
  for (const int size : {16, 24, 32, 48}) {
    ok = ok && Save(DrawIcon(size), folder, QStringLiteral("icon-%1.png").arg(size));
  }
  ok = ok && Save(DrawIcon(32), folder, "logo.png") &&
            Save(DrawSprite(Glyph::kMinimize), folder, "minimize.png") &&
            Save(DrawSprite(Glyph::kClose), folder, "close.png") &&
            Save(DrawSettingsBackground(), folder, "background.jpg", "JPG") &&
            Save(DrawHowItWorksDiagram(), folder, "diagram.png") &&
            SaveFiles(DrawExampleAnimations(), folder + "/gif/Example") &&
            SaveFiles(DrawTempArrayAnimations(), folder + "/gif/TempArrayExample");
  return ok ? 0 : 1;
}
