// The stored form of an array, as a damaged database row or a save of any array gives it.
#include <string>
#include <string_view>

#include "arrays/stored_form.h"
#include "fuzz_targets.h"

namespace vx::fuzz {

namespace {

bool SameArray(const CVornArray& a, const CVornArray& b) {
  return a.dimension == b.dimension && a.items == b.items && a.rows == b.rows;
}

// Units of the input as UTF-16LE: a surrogate pair is one character, a lone surrogate stays as it is
// (as a stored string may hold one). Unit 1 ends an item, unit 2 a row, unit 3 a cell; unit 4 is a
// value beyond Unicode, which the form keeps as U+FFFD.
struct ArrayFromUnits {
  CVornArray array, expected;
  std::wstring text, expectedText;

  void Put(wchar_t c, wchar_t stored) {
    text += c;
    expectedText += stored;
  }
  void EndString(bool item) {
    if (item) {
      array.items.push_back(text);
      expected.items.push_back(expectedText);
    } else {
      array.rows.AddCell(text);
      expected.rows.AddCell(expectedText);
    }
    text.clear();
    expectedText.clear();
  }
};

}  // namespace

int StoredForm(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CVornArray array;
  if (!ReadStoredForm(bytes, array)) {
    Require(SameArray(array, CVornArray()), "a refused blob leaves the array untouched");
    return 0;
  }
  // A blob that reads is exactly one array in the form: written back it takes as many bytes (item
  // versions, which reading passes over, are written as 0) and reads as the same array.
  const std::string again = WriteStoredForm(array);
  Require(again.size() == bytes.size(), "an array read writes back as long as it was read");
  CVornArray back;
  Require(ReadStoredForm(again, back) && SameArray(back, array), "an array read writes back as itself");
  return 0;
}

int StoredFormRoundTrip(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  ArrayFromUnits build;
  static const std::wstring kDimensions[] = {kOneDim, kTwoDim, L"", L"x\xD800"};
  build.array.dimension = build.expected.dimension = kDimensions[data[0] % 4];
  const size_t units = (size - 1) / 2;
  auto unit = [&](size_t i) { return char32_t(data[1 + 2 * i]) | char32_t(data[2 + 2 * i]) << 8; };
  bool rowOpen = false;
  for (size_t i = 0; i < units; ++i) {
    char32_t u = unit(i);
    if (u == 1) {
      build.EndString(true);
    } else if (u == 2 || u == 3) {
      if (!rowOpen) build.array.rows.AddRow(), build.expected.rows.AddRow();
      rowOpen = u == 3;
      build.EndString(false);
    } else if (u == 4) {
      build.Put(static_cast<wchar_t>(0x110000), 0xFFFD);
    } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      const auto c = static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (unit(++i) - 0xDC00));
      build.Put(c, c);
    } else {
      build.Put(static_cast<wchar_t>(u), static_cast<wchar_t>(u));
    }
  }
  CVornArray back;
  Require(ReadStoredForm(WriteStoredForm(build.array), back), "a written array reads back");
  Require(SameArray(back, build.expected), "an array reads back as it was written");
  return 0;
}

}  // namespace vx::fuzz
