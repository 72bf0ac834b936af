/*
 * Reads decimal integers from the start of a text, throwing std::invalid_argument when there is no
 * digit and std::out_of_range when the number does not fit. Scan collects sign and magnitude, and
 * the callers apply the limits of their type. Text after the digits is ignored, so "12abc" gives
 * 12.
 */
#include "engine/convert.h"

#include <limits>
#include <stdexcept>

#include "engine/text.h"

namespace vx {
namespace {

// Reads [ws][sign]digits; returns false when no digit follows. Sets overflow when the magnitude
// does not fit in 64 bits.
struct Scanned {
  bool negative = false;
  unsigned long long magnitude = 0;
  bool overflow = false;
};

bool Scan(std::wstring_view s, Scanned& out) {
  size_t i = 0;
  while (i < s.size() && IsSpace(s[i])) ++i;
  if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) {
    out.negative = s[i] == L'-';
    ++i;
  }
  size_t digits = 0;
  for (; i < s.size() && s[i] >= L'0' && s[i] <= L'9'; ++i, ++digits) {
    unsigned d = static_cast<unsigned>(s[i] - L'0');
    // The limit is tested before multiplying, so the arithmetic cannot wrap. Once overflow is set,
    // magnitude no longer means anything, but the remaining digits are still consumed.
    if (out.magnitude > (std::numeric_limits<unsigned long long>::max() - d) / 10) out.overflow = true;
    else out.magnitude = out.magnitude * 10 + d;
  }
  return digits > 0;
}

template <class T>
T ToSigned(std::wstring_view s, const char* invalidText, const char* rangeText) {
  Scanned v;
  if (!Scan(s, v)) throw std::invalid_argument(invalidText);
  using U = unsigned long long;
  // The negative side reaches one further: for int, 2147483647 upward and 2147483648 downward.
  U limit = v.negative ? U(std::numeric_limits<T>::max()) + 1 : U(std::numeric_limits<T>::max());
  if (v.overflow || v.magnitude > limit) throw std::out_of_range(rangeText);
  // The lowest value is returned directly because its magnitude has no positive counterpart in T
  // to negate.
  if (v.negative) return v.magnitude == limit ? std::numeric_limits<T>::min() : -static_cast<T>(v.magnitude);
  return static_cast<T>(v.magnitude);
}

}  // namespace

int Stoi(std::wstring_view s) { return ToSigned<int>(s, "invalid stoi argument", "stoi argument out of range"); }

long long Stoll(std::wstring_view s) {
  return ToSigned<long long>(s, "invalid stoll argument", "stoll argument out of range");
}

// "-1" gives 18446744073709551615.
unsigned long long Stoull(std::wstring_view s) {
  Scanned v;
  if (!Scan(s, v)) throw std::invalid_argument("invalid stoull argument");
  if (v.overflow) throw std::out_of_range("stoull argument out of range");
  // As the standard conversion does, a minus sign negates in unsigned arithmetic.
  return v.negative ? 0ULL - v.magnitude : v.magnitude;
}

// A pos equal to the size gives an empty string, and a count past the end is cut to what is there.
std::wstring Substr(const std::wstring& s, size_t pos, size_t count) {
  if (pos > s.size()) throw std::out_of_range("invalid string position");
  return s.substr(pos, count);
}

std::wstring WidenMessage(const char* text) { return FromUtf8(text ? text : ""); }

}  // namespace vx
