/*
 * Trims, maps case and converts between wide strings and UTF-8 or UTF-16, one character of the
 * wide string standing for one code point. The views do the trimming work, and the in-place
 * versions only cut the string to the length the view reports.
 */
#include "engine/text.h"

#include "engine/utf8_blocks.h"

namespace vx {

std::wstring_view TrimLeftView(std::wstring_view s) {
  size_t b = 0;
  while (b < s.size() && IsSpace(s[b])) ++b;
  return s.substr(b);
}

std::wstring_view TrimRightView(std::wstring_view s) {
  size_t e = s.size();
  while (e > 0 && IsSpace(s[e - 1])) --e;
  return s.substr(0, e);
}

std::wstring_view TrimView(std::wstring_view s) { return TrimLeftView(TrimRightView(s)); }

void TrimRight(std::wstring& s) { s.resize(TrimRightView(s).size()); }
void TrimLeft(std::wstring& s) { s.erase(0, s.size() - TrimLeftView(s).size()); }
void Trim(std::wstring& s) {
  TrimRight(s);
  TrimLeft(s);
}

void ToUpper(std::wstring& s) {
  for (auto& c : s) c = ToUpper(c);
}
void ToLower(std::wstring& s) {
  for (auto& c : s) c = ToLower(c);
}

std::string ToUtf8(std::wstring_view s) {
  std::string out;
  out.reserve(s.size());
  char bytes[4];
  for (wchar_t wc : s) {
    auto c = static_cast<char32_t>(wc);
    // Values beyond Unicode become the replacement character, which keeps the encoding within the
    // four bytes of the buffer.
    if (c > 0x10FFFF) c = 0xFFFD;
    out.append(bytes, EncodeUtf8(c, bytes));
  }
  return out;
}

std::wstring FromUtf8(std::string_view s) {
  std::wstring out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow; -1 marks one that cannot start a sequence, such
    // as a stray 0x80.
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // A sequence cut off by the end of the text fails here, before its missing bytes are read.
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto cb = static_cast<unsigned char>(s[i + k]);
      if ((cb & 0xC0) != 0x80) ok = false;
      else c = (c << 6) | (cb & 0x3F);
    }
    if (ok && extra > 0) {
      // The smallest code point for each length. C0 80 decodes to 0, below 0x80, so this overlong
      // form is refused, as are surrogates.
      static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
      if (c < minimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) ok = false;
    }
    if (!ok) {
      // Only the lead byte is taken, so reading resumes at the very next byte and a good sequence
      // there is still decoded.
      out += static_cast<wchar_t>(b);
      ++i;
      continue;
    }
    out += static_cast<wchar_t>(c);
    i += extra + 1;
  }
  return out;
}

std::u16string ToUtf16(std::wstring_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (wchar_t wc : s) {
    auto c = static_cast<char32_t>(wc);
    if (c >= 0x10000 && c <= 0x10FFFF) {
      // U+1F600 leaves 0xF600: the top ten bits give 0xD83D and the low ten 0xDE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else if (c > 0x10FFFF) {
      out += u'\xFFFD';
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::wstring FromUtf16(std::u16string_view s) {
  std::wstring out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char16_t u = s[i];
    // The bounds test comes before s[i + 1] is read, so a high surrogate at the end is kept alone.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (s[i + 1] - 0xDC00));
      ++i;
    } else {
      out += static_cast<wchar_t>(u);
    }
  }
  return out;
}

std::wstring GroupThousands(unsigned long long n) {
  std::wstring digits = std::to_wstring(n), grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one with 6 left
    // and one with 3 left.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += L',';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace vx
