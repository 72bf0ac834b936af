/*
 * Paints two pictures entirely in code, at fixed pixel sizes. The background layers translucent
 * glows and wavy lines over a dark gradient. The diagram stacks three labelled boxes with a
 * database cylinder beside the lowest, and joins them with pairs of opposite arrows from TwoWays,
 * which draws each one through Arrow.
 */
#include "page_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

QImage DrawSettingsBackground() {
  QImage image(1680, 1050, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient base(0, 0, 1680, 1050);
  base.setColorAt(0, QColor(22, 26, 36));
  base.setColorAt(0.55, QColor(30, 34, 48));
  base.setColorAt(1, QColor(14, 16, 22));
  p.fillRect(image.rect(), base);
  // Soft glows and flowing lines; a fixed seed draws the same picture every time.
  QRandomGenerator random(20261217);
  // The glows draw on one generator in turn, so an added or removed random number changes each
  // glow after it. The radius lies between 120 and 439.
  for (int i = 0; i < 14; ++i) {
    const QPointF centre(random.bounded(1680), random.bounded(1050));
    const double radius = 120 + random.bounded(320);
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, QColor(60 + random.bounded(40), 90 + random.bounded(50), 150 + random.bounded(60), 46));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
  }
  for (int line = 0; line < 36; ++line) {
    QPainterPath path;
    const double phase = line * 0.17, lift = 260 + line * 14;
    path.moveTo(0, lift);
    // The wide wave shifts with each line's phase, while the small ripple is the same for all, so
    // the lines drift apart yet stay related. Steps of 20 end exactly on the right edge.
    for (int x = 0; x <= 1680; x += 20) path.lineTo(x, lift + 90 * std::sin(x / 260.0 + phase) + 40 * std::sin(x / 97.0));
    // The opacity climbs from 10 to 35 over six lines and then starts again.
    p.setPen(QPen(QColor(110, 150, 220, 10 + line % 6 * 5), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  return image;
}

namespace {

void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  // u points along the arrow and n across it. From (300, 222) to (300, 326), u is (0, 1) and n is
  // (-1, 0), so the head's base corners are (292, 308) and (308, 308). The two ends must differ,
  // or the length is zero.
  const QPointF u = d / length, n(-u.y(), u.x());
  QPainterPath head;
  head.moveTo(to);
  head.lineTo(to - u * 18 + n * 8);
  head.lineTo(to - u * 18 - n * 8);
  head.closeSubpath();
  p.fillPath(head, p.pen().color());
}

// Shifts the two arrows to opposite sides of the line from a to b. With an offset of (40, 0) at x
// = 260, the way down runs at 300 and the way back at 220.
void TwoWays(QPainter& p, QPointF a, QPointF b, QPointF offset) {
  Arrow(p, a + offset, b + offset);
  Arrow(p, b - offset, a - offset);
}

}  // namespace

QImage DrawHowItWorksDiagram() {
  QImage image(698, 696, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QColor ink(220, 224, 232);
  QFont title(QStringLiteral("Helvetica"));
  title.setPixelSize(46);
  title.setBold(true);
  p.setFont(title);
  p.setPen(ink);
  p.drawText(QRect(0, 10, 698, 70), Qt::AlignCenter, QStringLiteral("How It Works"));

  QFont label(QStringLiteral("Helvetica"));
  label.setPixelSize(30);
  p.setFont(label);
  // The arrows' end points further down are written out to fit the 110-pixel gaps between these
  // boxes, so moving a box means moving them too.
  const QRectF boxes[3] = {QRectF(60, 110, 400, 110), QRectF(60, 330, 400, 110), QRectF(60, 550, 400, 110)};
  const QString names[3] = {QStringLiteral("Text Editor Or IDE UI"), QStringLiteral("Clipboard"),
                            QStringLiteral("Vastrode")};
  const QColor fills[3] = {QColor(70, 110, 170, 90), QColor(90, 90, 90, 90), QColor(233, 150, 34, 90)};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(ink, 4));
    p.setBrush(fills[i]);
    p.drawRoundedRect(boxes[i], 16, 16);
    p.drawText(boxes[i], Qt::AlignCenter, names[i]);
  }
  p.setPen(QPen(ink, 4));
  TwoWays(p, QPointF(260, 222), QPointF(260, 326), QPointF(40, 0));
  TwoWays(p, QPointF(260, 442), QPointF(260, 546), QPointF(40, 0));

  // The local database: a cylinder beside the lowest box.
  const QRectF body(540, 560, 130, 100);
  p.setBrush(QColor(60, 150, 110, 90));
  QPainterPath cylinder;
  cylinder.moveTo(body.left(), body.top());
  cylinder.lineTo(body.left(), body.bottom());
  // Starts at the left and sweeps counter-clockwise through the bottom to the right. The ellipse
  // is centred on the body's bottom edge, so the arc joins both sides. The top stays open for the
  // lid drawn next.
  cylinder.arcTo(QRectF(body.left(), body.bottom() - 20, body.width(), 40), 180, 180);
  cylinder.lineTo(body.right(), body.top());
  p.drawPath(cylinder);
  p.drawEllipse(QRectF(body.left(), body.top() - 20, body.width(), 40));
  QFont small(QStringLiteral("Helvetica"));
  small.setPixelSize(26);
  p.setFont(small);
  // Moving the top down by 20 lowers the centred label by 10, away from the lid.
  p.drawText(body.adjusted(0, 20, 0, 0), Qt::AlignCenter, QStringLiteral("Local DB"));
  TwoWays(p, QPointF(462, 605), QPointF(536, 605), QPointF(0, 18));
  return image;
}
