/*
 * Converts line ends in a single pass each way, building a new string.
 */
#include "platform/line_ends.h"

namespace vx {

std::wstring ToEngineLineEnds(std::wstring_view text) {
  std::wstring out;
  out.reserve(text.size() + text.size() / 16);
  wchar_t previous = 0;
  for (wchar_t c : text) {
    if (c == L'\n' && previous != L'\r') out.push_back(L'\r');
    out.push_back(c);
    previous = c;
  }
  return out;
}

std::wstring ToPlatformLineEnds(std::wstring_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR goes only when an LF comes right after it, so CR CR LF gives CR LF.
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace vx
