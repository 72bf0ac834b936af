#pragma once
// The fuzz targets' entry points: each takes one input and returns 0, and aborts with a message
// when what it runs breaks a rule the code promises. libFuzzer calls one of them per target
// program; the replay test runs the committed corpus through all of them with any compiler.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vx::fuzz {

// Copies split at each 0xFF byte (never part of UTF-8), at most kMaxCopies of them, each read as
// the clipboard's UTF-8: a copy whose last line is a command runs through the dispatcher, a short
// plain copy feeds the temporary arrays. Every input starts with a fresh store.
int Dispatch(const uint8_t* data, size_t size);
// A damaged DATA column: read, and what reads must write back as the same bytes.
int StoredForm(const uint8_t* data, size_t size);
// An array built from the input, written and read back.
int StoredFormRoundTrip(const uint8_t* data, size_t size);
// Clipboard text both ways: UTF-8 in pieces, UTF-16 with lone surrogates, CR/LF mixes.
int ClipboardText(const uint8_t* data, size_t size);
// A content template parsed and rendered, its rendered length checked against its renderings.
int KeywordTemplate(const uint8_t* data, size_t size);
// A pattern that a plain scan serves, walked both ways over a text: the same matches.
int PlainScan(const uint8_t* data, size_t size);

struct Target {
  const char* name;  // also the corpus folder's name
  int (*run)(const uint8_t* data, size_t size);
};

inline constexpr Target kTargets[] = {
    {"dispatch", Dispatch},
    {"stored_form", StoredForm},
    {"stored_form_round_trip", StoredFormRoundTrip},
    {"clipboard_text", ClipboardText},
    {"keyword_template", KeywordTemplate},
    {"plain_scan", PlainScan},
};

// Bytes read as the clipboard's UTF-8 text is: line ends translated, bad bytes as U+FFFD.
std::wstring ReadClipboardText(std::string_view bytes);

// Ends the run with the rule that was broken, so that a fuzzer records the input.
[[noreturn]] void Broken(const char* rule);
inline void Require(bool holds, const char* rule) {
  if (!holds) Broken(rule);
}

}  // namespace vx::fuzz
