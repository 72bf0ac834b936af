/*
 * Encodes images as an animated GIF in memory. EncodeAnimatedGif writes the header, the shared
 * colour table and the loop block, then for each frame its delay, its position and its pixels
 * reduced to palette indices. WriteLzw compresses those indices, and CodeWriter packs the codes
 * into blocks that start with their length. The order of the writes is the file format itself, so
 * no step can move.
 */
#include "gif_writer.h"

#include <cstdint>
#include <unordered_map>

namespace {

// Low byte first: 720 is 0x02D0 and is written as D0 02.
void PutWord(QByteArray& out, int value) {
  out.append(char(value & 0xFF));
  out.append(char((value >> 8) & 0xFF));
}

// Packs codes of a varying width, least significant bit first, into sub-blocks of 255 bytes.
class CodeWriter {
 public:
  explicit CodeWriter(QByteArray& target) : out(target) {}
  void Write(uint32_t code, int width) {
    // At most 7 bits wait here between calls and a code has at most 12, so 32 bits are enough.
    bits |= code << bitCount;
    bitCount += width;
    while (bitCount >= 8) {
      Byte(uint8_t(bits & 0xFF));
      bits >>= 8;
      bitCount -= 8;
    }
  }
  // Call once, after the last code: it pads the leftover bits with zeros, writes the last short
  // block and adds the empty block that ends the image data.
  void Finish() {
    if (bitCount > 0) Byte(uint8_t(bits & 0xFF));
    Flush();
    out.append(char(0));
  }

 private:
  void Byte(uint8_t value) {
    block.append(char(value));
    if (block.size() == 255) Flush();
  }
  void Flush() {
    if (block.isEmpty()) return;
    out.append(char(block.size()));
    out.append(block);
    block.clear();
  }
  QByteArray& out;
  QByteArray block;
  uint32_t bits = 0;
  int bitCount = 0;
};

void WriteLzw(QByteArray& out, const QImage& indexed) {
  constexpr int kMinCodeSize = 8, kClear = 256, kEnd = 257;
  out.append(char(kMinCodeSize));
  CodeWriter writer(out);
  std::unordered_map<uint32_t, int> table;
  int codeSize = kMinCodeSize + 1, maxCode = kEnd;
  writer.Write(kClear, codeSize);
  int current = -1;
  for (int y = 0; y < indexed.height(); ++y) {
    const uchar* row = indexed.constScanLine(y);
    for (int x = 0; x < indexed.width(); ++x) {
      const int value = row[x];
      if (current < 0) {
        current = value;
        continue;
      }
      // Codes stay below 4096 and indices below 256, so both fit one key: code 258 followed by
      // index 7 gives 0x10207.
      const uint32_t key = (uint32_t(current) << 8) | uint32_t(value);
      auto found = table.find(key);
      if (found != table.end()) {
        current = found->second;
        continue;
      }
      writer.Write(uint32_t(current), codeSize);
      table[key] = ++maxCode;
      // The width grows when code 512 is assigned, not 511, because a decoder adds its entries one
      // code later.
      if (maxCode >= (1 << codeSize)) ++codeSize;
      // 4095 is the last code 12 bits can hold, so the table starts afresh. The clear code must go
      // out at the old width, before the reset.
      if (maxCode == 4095) {
        writer.Write(kClear, codeSize);
        table.clear();
        codeSize = kMinCodeSize + 1;
        maxCode = kEnd;
      }
      current = value;
    }
  }
  if (current >= 0) writer.Write(uint32_t(current), codeSize);
  writer.Write(kEnd, codeSize);
  writer.Finish();
}

}  // namespace

QList<QRgb> TextPalette() {
  QList<QRgb> palette;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) palette.append(qRgb(r * 51, g * 51, b * 51));
  // The cube fills 216 entries, which leaves 40 greys: i runs from 0 (black) to 39 (39 * 255 / 39
  // = 255, white).
  for (int i = 0; palette.size() < 256; ++i) palette.append(qRgb(i * 255 / 39, i * 255 / 39, i * 255 / 39));
  return palette;
}

QByteArray EncodeAnimatedGif(const std::vector<GifFrame>& frames, const QList<QRgb>& palette) {
  QByteArray out("GIF89a");
  // Needs at least one frame; the first one sets the size written for all of them.
  const QSize size = frames.front().image.size();
  PutWord(out, size.width());
  PutWord(out, size.height());
  out.append(char(0xF7));  // global table of 256 colours, 8 bits per primary
  out.append(char(0));
  out.append(char(0));
  for (int i = 0; i < 256; ++i) {
    const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
    out.append(char(qRed(colour)));
    out.append(char(qGreen(colour)));
    out.append(char(qBlue(colour)));
  }
  // Loop for ever.
  out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
  for (const GifFrame& frame : frames) {
    out.append("\x21\xF9\x04\x00", 4);
    PutWord(out, frame.delayHundredths);
    out.append(char(0));
    out.append(char(0));
    out.append(char(0x2C));
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, size.width());
    PutWord(out, size.height());
    out.append(char(0));
    const QImage indexed =
        frame.image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8, palette,
                                                                          Qt::ThresholdDither | Qt::AvoidDither);
    WriteLzw(out, indexed);
  }
  out.append(char(0x3B));
  return out;
}
