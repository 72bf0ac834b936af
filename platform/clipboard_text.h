#pragma once
// Text crossing the clipboard edge, converted in one pass each way. The Linux clipboard carries
// UTF-8 (Qt hands over UTF-16) with LF line ends; the engine holds code points with CR LF.
// Reading: every LF that does not follow a CR becomes CR LF; lone CRs and CR LF pairs stay.
// Writing: every CR LF becomes LF; lone CRs and lone LFs stay.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/memory.h"

namespace vx {

// What the host remembers of a clipboard text instead of the text: its length and a hash of its
// characters. A repeat, or the echo of the program's own write, is recognised without keeping a
// copy of a text that may hold 20 million characters.
struct TextPrint {
  size_t length = 0;
  uint64_t hash = 0;
  bool operator==(const TextPrint&) const = default;
  static TextPrint Of(std::wstring_view text);
};

// Hashes characters as they come, in blocks of any size. Two characters make one 64-bit step of a
// lane, and eight lanes, chosen by position, keep the multiplications independent of each other, so
// the hash keeps pace with the conversion it rides along with.
class TextHasher {
 public:
  void Add(const wchar_t* characters, size_t n);
  // The same as a block of one.
  void Add(char32_t c) {
    if (halfPair) {
      AddPair(uint64_t(firstOfPair) | uint64_t(uint32_t(c)) << 32);
      halfPair = false;
    } else {
      firstOfPair = uint32_t(c);
      halfPair = true;
    }
  }
  TextPrint Finish() const;

 private:
  static uint64_t Step(uint64_t lane, uint64_t pair) {
    lane = (lane ^ pair) * kMultiplier;
    return lane ^ (lane >> 29);
  }
  void AddPair(uint64_t pair) {
    uint64_t& lane = lanes[pairs % kLanes];
    lane = Step(lane, pair);
    ++pairs;
  }
  static constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  static constexpr size_t kLanes = 8;
  uint64_t lanes[kLanes] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull,
                            0x452821E638D01377ull, 0xBE5466CF34E90C6Cull, 0xC0AC29B7C97C50DDull, 0x3F84D5B5B5470917ull};
  size_t pairs = 0;
  // The first character of a pair whose second has not come yet.
  bool halfPair = false;
  uint32_t firstOfPair = 0;
};

// UTF-8 read as a copied text's is, without its line ends translated: bytes that are not UTF-8
// become U+FFFD, one for a stray byte, one for the start of a sequence that breaks off.
std::wstring Utf8AsCopiedText(std::string_view text);

// What is left of a text too large for any use: enough of its end to tell whether its last
// non-blank line is a command line. Fed one character at a time.
class LastLineHead {
 public:
  void Add(wchar_t c);
  // A short text that ends in a command line exactly when the whole text does.
  std::wstring Text() const { return nonBlank ? head : lastHead; }

 private:
  std::wstring head;      // up to three characters of the current line after its leading spaces
  std::wstring lastHead;  // the same of the last line before it that held more than blanks
  bool leadingDone = false;
  bool nonBlank = false;
};

// Builds the engine's text from clipboard data, which may arrive in pieces: line ends translated
// and line feeds counted while each character is written, and the characters hashed on their way
// into the text, once.
// What it keeps is bounded by what can still be used: a command takes at most kMaxCommandLength
// characters and kMaxCommandLineFeeds line feeds, a plain copy far fewer. Blanks beyond that are
// counted but not kept (a command line ignores them); the first other character beyond it makes
// the text too large for anything, and from then on only its print and its last line's start are
// kept.
class EngineTextBuilder {
 public:
  // expectedLength: about how many characters will come (0 when unknown); room is reserved for it,
  // or for room characters when that is more, up to the most that is kept.
  explicit EngineTextBuilder(size_t expectedLength = 0, size_t room = 0);
  // UTF-8 in pieces: a sequence may be split between two calls. Bytes that are not UTF-8 become
  // U+FFFD: one for a stray byte, one for the start of a sequence that breaks off.
  void AddUtf8(std::string_view bytes);
  // Latin-1, one character a byte.
  void AddLatin1(std::string_view bytes);
  // A whole UTF-16 text: surrogate pairs become one character, a lone surrogate U+FFFD.
  void AddUtf16(std::u16string_view units);
  // Code points as they are.
  void AddUtf32(std::wstring_view text);
  // Ends the text; an unfinished UTF-8 sequence at its end becomes U+FFFD. A text too large for
  // anything gives only its LastLineHead text.
  std::wstring Finish();
  // The print of the whole text, everything that came counted.
  TextPrint Print() const { return hasher.Finish(); }
  // The line feeds in the text that Finish gives.
  size_t LineFeeds() const { return keptLineFeeds; }
  // Longer than any command or plain copy may be, blanks at its end aside.
  bool TooLarge() const { return mode == Mode::kCut; }

 private:
  void Put(char32_t c) {
    if (c == U'\n') {
      ++lineFeeds;
      if (previous != U'\r') Emit(U'\r');
    }
    Emit(c);
    previous = c;
  }
  void Emit(char32_t c) {
    buffer[used++] = static_cast<wchar_t>(c);
    if (used == kBufferLength) Flush();
  }
  void Flush();
  // A run of ASCII bytes, the usual text, from bytes[i]; returns where the run ends.
  size_t PutAscii(const unsigned char* bytes, size_t i, size_t length);
  // One character past the fast path: at the limits, held blanks, or a text already cut.
  void KeepOne(wchar_t c);
  void Cut(wchar_t c);
  // Decodes what it can; without final, stops before a sequence that the data ends inside.
  size_t DecodeUtf8(const unsigned char* bytes, size_t length, bool final);

  enum class Mode { kKeeping, kHolding, kCut };
  static constexpr size_t kBufferLength = 4096;
  std::wstring text;
  TextHasher hasher;
  char32_t previous = 0;
  size_t used = 0;
  size_t lineFeeds = 0;      // every line feed put so far
  size_t keptLineFeeds = 0;  // those in text
  Mode mode = Mode::kKeeping;
  bool heldBreak = false;  // a line break among the blanks held past the limits
  size_t heldBlanks = 0;
  LastLineHead tail;
  // Fills the pages of a large text's room while the pieces are still arriving; declared after the
  // text, so that it stops before the room is freed.
  PagePopulator populator;
  wchar_t buffer[kBufferLength];
  unsigned char carry[4];  // the start of a sequence that the previous piece ended inside
  size_t carryLength = 0;
};

// The clipboard's form of the engine's text: UTF-8 with every CR LF written as LF. A value that is
// not a Unicode character (a surrogate, or beyond U+10FFFF) is written as U+FFFD. out must have room
// for ClipboardUtf8Room(text.size()) bytes; returns the number written. readBack is the print of
// the text that reading these bytes gives.
size_t WriteClipboardUtf8(std::wstring_view text, char* out, TextPrint& readBack);
constexpr size_t ClipboardUtf8Room(size_t characters) { return characters * 4; }

}  // namespace vx
