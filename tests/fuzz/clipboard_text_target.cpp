// Text crossing the clipboard edge: read from UTF-8 in pieces or from UTF-16, and written back.
#include <algorithm>
#include <string>
#include <string_view>

#include "fuzz_targets.h"
#include "platform/clipboard_text.h"

namespace vx::fuzz {

namespace {

bool IsScalarValue(wchar_t c) {
  auto u = static_cast<uint32_t>(c);
  return u < 0xD800 || (u > 0xDFFF && u <= 0x10FFFF);
}

// What every text read from the clipboard is: Unicode characters, every LF after a CR, and a
// print that is the print of its characters.
void CheckRead(const std::wstring& text, const TextPrint& print) {
  for (size_t i = 0; i < text.size(); ++i) {
    Require(IsScalarValue(text[i]), "a text read holds Unicode characters only");
    Require(text[i] != L'\n' || (i > 0 && text[i - 1] == L'\r'), "a text read has no LF without its CR");
  }
  Require(print == TextPrint::Of(text), "a text read comes with its own print");
}

std::wstring ReadUtf8(std::string_view bytes, TextPrint& print) {
  EngineTextBuilder builder;
  builder.AddUtf8(bytes);
  std::wstring text = builder.Finish();
  print = builder.Print();
  return text;
}

// Written back, the text is valid UTF-8 that reads as the print promised.
void CheckWrite(const std::wstring& text) {
  std::string bytes(ClipboardUtf8Room(text.size()), '\0');
  TextPrint promised;
  bytes.resize(WriteClipboardUtf8(text, bytes.data(), promised));
  TextPrint print;
  std::wstring again = ReadUtf8(bytes, print);
  Require(print == promised, "a written text reads back as its print says");
  // Every character of a Unicode text is written as itself: no U+FFFD comes in on the way.
  Require(std::count(again.begin(), again.end(), wchar_t(0xFFFD)) == std::count(text.begin(), text.end(), wchar_t(0xFFFD)),
          "a Unicode text is written as valid UTF-8");
}

}  // namespace

int ClipboardText(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  TextPrint print;
  std::wstring text;
  if (mode & 1) {
    // UTF-16 as Qt hands it over, lone surrogates and all.
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
      units += static_cast<char16_t>(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8);
    EngineTextBuilder builder;
    builder.AddUtf16(units);
    text = builder.Finish();
    print = builder.Print();
  } else {
    text = ReadUtf8(bytes, print);
    // The same bytes in pieces, cut where the mode byte says, read the same.
    EngineTextBuilder pieces;
    const size_t step = 1 + (mode >> 1) % 7;
    for (size_t at = 0; at < bytes.size(); at += step) pieces.AddUtf8(bytes.substr(at, step));
    Require(pieces.Finish() == text && pieces.Print() == print, "UTF-8 in pieces reads as in one piece");
  }
  CheckRead(text, print);
  CheckWrite(text);
  return 0;
}

}  // namespace vx::fuzz
