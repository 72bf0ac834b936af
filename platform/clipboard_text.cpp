#include "platform/clipboard_text.h"

#include <algorithm>
#include <cstring>

#include "engine/limits.h"
#include "engine/text.h"
#include "engine/utf8_blocks.h"
#include "platform/memory.h"

namespace vx {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

uint64_t Mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 33);
}

bool IsScalarValue(char32_t c) { return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF); }

// The range the second byte of a sequence must lie in, which rules out overlong forms, surrogates
// and values beyond U+10FFFF; 0 for a byte that cannot start a sequence.
struct LeadByte {
  int length;
  unsigned char low, high;
};
LeadByte Lead(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

// One character of UTF-8 from its lead byte, which is not ASCII, and how many bytes it takes. What
// is not UTF-8 becomes U+FFFD: one for a stray byte, one for the lead byte and the continuation
// bytes that were sound so far. A sequence that is sound but cut off by the end of the bytes takes
// no bytes when more may come (not final): it waits for the next piece.
struct Sequence {
  char32_t character;
  size_t length;
};
Sequence DecodeSequence(const unsigned char* bytes, size_t length, bool final) {
  const unsigned char b = bytes[0];
  const LeadByte lead = Lead(b);
  if (lead.length == 0) return {kReplacement, 1};
  size_t have = 1;
  for (; have < size_t(lead.length) && have < length; ++have) {
    const unsigned char next = bytes[have];
    const unsigned char low = have == 1 ? lead.low : 0x80, high = have == 1 ? lead.high : 0xBF;
    if (next < low || next > high) return {kReplacement, have};
  }
  if (have < size_t(lead.length)) return {kReplacement, final ? have : 0};
  char32_t c = b & (0x7F >> lead.length);
  for (int k = 1; k < lead.length; ++k) c = (c << 6) | (bytes[k] & 0x3F);
  return {c, have};
}

}  // namespace

std::wstring Utf8AsCopiedText(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (bytes[i] < 0x80) {
      out += wchar_t(bytes[i++]);
      continue;
    }
    const Sequence sequence = DecodeSequence(bytes + i, text.size() - i, true);
    out += wchar_t(sequence.character);
    i += sequence.length;
  }
  return out;
}

TextPrint TextHasher::Finish() const {
  const size_t count = 2 * pairs + (halfPair ? 1 : 0);
  uint64_t h = Mix(count);
  for (uint64_t lane : lanes) h = Mix(h ^ lane);
  if (halfPair) h = Mix(h ^ Step(kMultiplier, firstOfPair));
  return {count, h};
}

void TextHasher::Add(const wchar_t* characters, size_t n) {
  static_assert(sizeof(wchar_t) == 4);
  // The two characters as one word, the first in its low half.
  auto pairAt = [](const wchar_t* c) { return uint64_t(uint32_t(c[0])) | uint64_t(uint32_t(c[1])) << 32; };
  if (n == 0) return;
  if (halfPair) {
    AddPair(uint64_t(firstOfPair) | uint64_t(uint32_t(*characters++)) << 32);
    --n;
    halfPair = false;
  }
  while (n >= 2 && pairs % kLanes != 0) {
    AddPair(pairAt(characters));
    characters += 2;
    n -= 2;
  }
  // Eight scalar chains: the processor runs them side by side, where packing them into vector
  // registers, which have no 64-bit multiply, would cost three multiplies each.
  static_assert(kLanes == 8);
  uint64_t l0 = lanes[0], l1 = lanes[1], l2 = lanes[2], l3 = lanes[3], l4 = lanes[4], l5 = lanes[5], l6 = lanes[6],
           l7 = lanes[7];
  const size_t whole = n - n % (2 * kLanes);
  for (size_t i = 0; i < whole; i += 2 * kLanes) {
    const wchar_t* c = characters + i;
    l0 = Step(l0, pairAt(c)), l1 = Step(l1, pairAt(c + 2)), l2 = Step(l2, pairAt(c + 4));
    l3 = Step(l3, pairAt(c + 6)), l4 = Step(l4, pairAt(c + 8)), l5 = Step(l5, pairAt(c + 10));
    l6 = Step(l6, pairAt(c + 12)), l7 = Step(l7, pairAt(c + 14));
  }
  lanes[0] = l0, lanes[1] = l1, lanes[2] = l2, lanes[3] = l3, lanes[4] = l4, lanes[5] = l5, lanes[6] = l6;
  lanes[7] = l7;
  pairs += whole / 2;
  characters += whole;
  n -= whole;
  for (; n >= 2; n -= 2, characters += 2) AddPair(pairAt(characters));
  if (n == 1) {
    halfPair = true;
    firstOfPair = uint32_t(*characters);
  }
}

TextPrint TextPrint::Of(std::wstring_view text) {
  TextHasher hasher;
  hasher.Add(text.data(), text.size());
  return hasher.Finish();
}

void LastLineHead::Add(wchar_t c) {
  if (c == L'\r' || c == L'\n') {
    if (nonBlank) lastHead = head;
    head.clear();
    leadingDone = nonBlank = false;
    return;
  }
  if (!IsBlank(c)) nonBlank = true;
  if (!leadingDone) {
    if (IsSpace(c)) return;
    leadingDone = true;
  }
  if (head.size() < 3) head.push_back(c);
}

EngineTextBuilder::EngineTextBuilder(size_t expectedLength, size_t room) {
  text.reserve(std::min(std::max(expectedLength, room), kMaxCommandLength));
  const size_t bytes = text.capacity() * sizeof(wchar_t);
  if (bytes >= kLargeBlock) {
    populator.Start(text.data(), bytes, std::min(expectedLength, text.capacity()) * sizeof(wchar_t));
  }
}

void EngineTextBuilder::Flush() {
  hasher.Add(buffer, used);
  if (mode == Mode::kKeeping && text.size() + used <= kMaxCommandLength && lineFeeds <= kMaxCommandLineFeeds) {
    // Past its room the text moves to a larger block, whose pages are not this filling's to touch.
    if (text.size() + used > text.capacity()) populator.Stop();
    text.append(buffer, used);
    keptLineFeeds = lineFeeds;
    populator.Written(text.size() * sizeof(wchar_t));
  } else {
    for (size_t i = 0; i < used; ++i) KeepOne(buffer[i]);
  }
  used = 0;
}

void EngineTextBuilder::KeepOne(wchar_t c) {
  switch (mode) {
    case Mode::kKeeping:
      if (text.size() < kMaxCommandLength && (c != L'\n' || keptLineFeeds < kMaxCommandLineFeeds)) {
        if (text.size() == text.capacity()) populator.Stop();
        text.push_back(c);
        if (c == L'\n') ++keptLineFeeds;
        return;
      }
      mode = Mode::kHolding;
      [[fallthrough]];
    case Mode::kHolding:
      if (IsBlank(c)) {
        heldBreak = heldBreak || c == L'\r' || c == L'\n';
        ++heldBlanks;
        return;
      }
      Cut(c);
      return;
    case Mode::kCut:
      tail.Add(c);
      return;
  }
}

void EngineTextBuilder::Cut(wchar_t c) {
  // Only the line that c is on can still end the text; what is kept of it goes into the tail, and
  // the text's memory back to the system.
  if (!heldBreak) {
    const size_t lineStart = text.find_last_of(L"\r\n");
    for (size_t i = lineStart == std::wstring::npos ? 0 : lineStart + 1; i < text.size(); ++i) tail.Add(text[i]);
    // Only three characters of a line count, and held blanks are all alike to a command line.
    for (size_t i = 0; i < std::min<size_t>(heldBlanks, 3); ++i) tail.Add(L' ');
  }
  populator.Stop();
  std::wstring().swap(text);
  keptLineFeeds = 0;
  mode = Mode::kCut;
  tail.Add(c);
}

size_t EngineTextBuilder::PutAscii(const unsigned char* bytes, size_t i, size_t length) {
  // Put, with what it keeps in registers, and the buffer's room checked once for a CR LF.
  size_t at = used, feeds = lineFeeds;
  char32_t last = previous;
  for (;;) {
    // Most of a text is runs of ASCII without line feeds: a block at a time, each byte widened to
    // its character.
    while (i + kAsciiBlock <= length && at + kAsciiBlock <= kBufferLength &&
           WidenAsciiBlock<true>(reinterpret_cast<const char*>(bytes + i), buffer + at)) {
      at += kAsciiBlock;
      i += kAsciiBlock;
      last = bytes[i - 1];
    }
    if (i >= length || bytes[i] >= 0x80) break;
    if (at >= kBufferLength - 1) {
      used = at;
      lineFeeds = feeds;
      Flush();
      at = used;
    }
    const wchar_t c = bytes[i++];
    if (c == L'\n') {
      ++feeds;
      if (last != U'\r') buffer[at++] = L'\r';
    }
    buffer[at++] = c;
    last = static_cast<char32_t>(c);
  }
  used = at;
  lineFeeds = feeds;
  previous = last;
  if (used == kBufferLength) Flush();
  return i;
}

size_t EngineTextBuilder::DecodeUtf8(const unsigned char* bytes, size_t length, bool final) {
  size_t i = 0;
  while (i < length) {
    if (bytes[i] < 0x80) {
      i = PutAscii(bytes, i, length);
      continue;
    }
    const Sequence sequence = DecodeSequence(bytes + i, length - i, final);
    if (sequence.length == 0) return i;
    Put(sequence.character);
    i += sequence.length;
  }
  return i;
}

void EngineTextBuilder::AddUtf8(std::string_view piece) {
  auto bytes = reinterpret_cast<const unsigned char*>(piece.data());
  size_t length = piece.size();
  // Complete the sequence the previous piece ended inside, one byte at a time.
  while (carryLength > 0 && length > 0) {
    carry[carryLength++] = *bytes++;
    --length;
    size_t decoded = DecodeUtf8(carry, carryLength, false);
    std::memmove(carry, carry + decoded, carryLength - decoded);
    carryLength -= decoded;
  }
  if (carryLength > 0) return;
  size_t decoded = DecodeUtf8(bytes, length, false);
  carryLength = length - decoded;
  std::memcpy(carry, bytes + decoded, carryLength);
}

void EngineTextBuilder::AddUtf16(std::u16string_view units) {
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacement;
    }
    Put(c);
  }
}

void EngineTextBuilder::AddUtf32(std::wstring_view piece) {
  for (wchar_t c : piece) Put(static_cast<char32_t>(c));
}

void EngineTextBuilder::AddLatin1(std::string_view bytes) {
  for (char b : bytes) Put(static_cast<unsigned char>(b));
}

std::wstring EngineTextBuilder::Finish() {
  DecodeUtf8(carry, carryLength, true);
  carryLength = 0;
  Flush();
  populator.Stop();
  if (mode == Mode::kCut) return tail.Text();
  // Room set aside for far more than came is given back; past the terminating NUL its contents do
  // not matter, so its pages go without a copy of the text.
  if (text.capacity() * sizeof(wchar_t) >= kLargeBlock) {
    ReleasePages(text.data() + text.size() + 1, (text.capacity() - text.size()) * sizeof(wchar_t));
  }
  return std::move(text);
}

size_t WriteClipboardUtf8(std::wstring_view text, char* out, TextPrint& readBack) {
  char* o = out;
  const wchar_t* in = text.data();
  const size_t size = text.size();
  // What a reading of the written text gives, hashed as it goes: the characters themselves, apart
  // from line ends and values that are no characters, which the reading's own translation shapes.
  // The characters that read back as they are, from `clean` on, are hashed a run at a time.
  TextHasher reading;
  size_t clean = 0;
  bool afterCr = false;  // the last character written is a CR
  for (size_t i = 0; i < size;) {
    // The usual text: a block of ASCII with no line end, written and read back as it is. The room
    // left always holds a block.
    if (size - i >= kAsciiBlock && NarrowAsciiBlock<true>(in + i, o)) {
      o += kAsciiBlock;
      i += kAsciiBlock;
      afterCr = false;
      continue;
    }
    char32_t c = static_cast<char32_t>(in[i]);
    if (c == U'\r' || c == U'\n' || !IsScalarValue(c)) {
      reading.Add(in + clean, i - clean);
      clean = i + 1;
      if (c == U'\r') {
        // The CR of a CR LF goes; the LF brings it back when read.
        if (i + 1 < size && in[i + 1] == L'\n') {
          ++i;
          continue;
        }
        *o++ = '\r';
        reading.Add(U'\r');
        afterCr = true;
        ++i;
        continue;
      }
      if (c == U'\n') {
        *o++ = '\n';
        if (!afterCr) reading.Add(U'\r');
        reading.Add(U'\n');
        afterCr = false;
        ++i;
        continue;
      }
      c = kReplacement;
      reading.Add(c);
    }
    o = EncodeUtf8(c, o);
    afterCr = false;
    ++i;
  }
  reading.Add(in + clean, size - clean);
  readBack = reading.Finish();
  return static_cast<size_t>(o - out);
}

}  // namespace vx
