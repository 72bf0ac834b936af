#pragma once
// UTF-8 between the engine's wide characters and bytes, for the loops that convert a text whole:
// plain ASCII, which nearly every large text is, sixteen characters at a time, and one character
// at a time only where a block does not allow it.
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vx {

inline constexpr size_t kAsciiBlock = 16;

// Writes the kAsciiBlock characters at in to out as bytes (out has room for them, whatever they
// are) and tells whether every one was ASCII, with CR and LF counted as not ASCII when
// kLineEndsApart. Where it tells false, what it wrote means nothing.
template <bool kLineEndsApart>
inline bool NarrowAsciiBlock(const wchar_t* in, char* out) {
#if defined(__SSE2__)
  static_assert(sizeof(wchar_t) == 4);
  const auto* from = reinterpret_cast<const __m128i*>(in);
  const __m128i a = _mm_loadu_si128(from), b = _mm_loadu_si128(from + 1), c = _mm_loadu_si128(from + 2),
                d = _mm_loadu_si128(from + 3);
  const __m128i high = _mm_and_si128(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)), _mm_set1_epi32(~0x7F));
  // Exact for ASCII; the saturation that other values meet does not matter, as they are refused.
  const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
  __m128i refused = high;
  if constexpr (kLineEndsApart) {
    refused = _mm_or_si128(refused, _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                                 _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
  }
  return _mm_movemask_epi8(_mm_cmpeq_epi8(refused, _mm_setzero_si128())) == 0xFFFF;
#else
  uint32_t seen = 0;
  bool lineEnd = false;
  for (size_t k = 0; k < kAsciiBlock; ++k) {
    const auto c = static_cast<uint32_t>(in[k]);
    seen |= c;
    lineEnd |= c == '\r' || c == '\n';
    out[k] = static_cast<char>(c);
  }
  return seen < 0x80 && !(kLineEndsApart && lineEnd);
#endif
}

// When the kAsciiBlock bytes at in are all ASCII, with no line feed among them when
// kLineFeedsApart, writes them to out as characters and tells true; else writes nothing.
template <bool kLineFeedsApart = false>
inline bool WidenAsciiBlock(const char* in, wchar_t* out) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  // The top bit marks a byte past ASCII, and the comparison sets it for a line feed.
  __m128i refused = bytes;
  if constexpr (kLineFeedsApart) refused = _mm_or_si128(refused, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
  if (_mm_movemask_epi8(refused) != 0) return false;
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = _mm_unpacklo_epi8(bytes, zero), high = _mm_unpackhi_epi8(bytes, zero);
  auto* to = reinterpret_cast<__m128i*>(out);
  _mm_storeu_si128(to, _mm_unpacklo_epi16(low, zero));
  _mm_storeu_si128(to + 1, _mm_unpackhi_epi16(low, zero));
  _mm_storeu_si128(to + 2, _mm_unpacklo_epi16(high, zero));
  _mm_storeu_si128(to + 3, _mm_unpackhi_epi16(high, zero));
  return true;
#else
  unsigned seen = 0;
  bool lineFeed = false;
  for (size_t k = 0; k < kAsciiBlock; ++k) {
    seen |= static_cast<unsigned char>(in[k]);
    lineFeed |= in[k] == '\n';
  }
  if (seen >= 0x80 || (kLineFeedsApart && lineFeed)) return false;
  for (size_t k = 0; k < kAsciiBlock; ++k) out[k] = static_cast<wchar_t>(static_cast<unsigned char>(in[k]));
  return true;
#endif
}

// Writes the character (at most U+10FFFF) as UTF-8; returns the end of what it wrote.
inline char* EncodeUtf8(char32_t c, char* out) {
  auto* o = reinterpret_cast<unsigned char*>(out);
  if (c < 0x80) {
    *o++ = static_cast<unsigned char>(c);
  } else if (c < 0x800) {
    *o++ = static_cast<unsigned char>(0xC0 | (c >> 6));
    *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *o++ = static_cast<unsigned char>(0xE0 | (c >> 12));
    *o++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
    *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
  } else {
    *o++ = static_cast<unsigned char>(0xF0 | (c >> 18));
    *o++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
    *o++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
    *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
  }
  return reinterpret_cast<char*>(o);
}

}  // namespace vx
