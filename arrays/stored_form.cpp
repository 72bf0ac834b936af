#include "arrays/stored_form.h"

#include <cstdint>
#include <optional>

namespace {

constexpr std::string_view kSignature = "serialization::archive";
constexpr uint16_t kLibraryVersion = 16;
// Sizes of int, long, float and double on the platform the form was fixed for.
constexpr uint8_t kTypeSizes[] = {4, 4, 4, 8};
// Each type's tracking flag (1 byte) and class version (4 bytes), written before its first value.
constexpr size_t kTypeInfoSize = 1 + 4, kCountSize = 8, kVersionSize = 4;
// Signature length and text, library version, four type sizes, byte-order probe.
constexpr size_t kHeaderSize = 8 + kSignature.size() + 2 + 4 + 4;

// The stored form counts UTF-16 code units: two for a character above U+FFFF, and one (U+FFFD) for
// a value beyond Unicode, as the conversion at the other edges does.
size_t Utf16Units(std::wstring_view s) {
  size_t units = s.size();
  for (wchar_t c : s) units += static_cast<uint32_t>(c) - 0x10000u < 0x100000u;
  return units;
}

// Writes into a buffer sized beforehand, so that the form is made in one pass without growing.
class Writer {
 public:
  explicit Writer(char* at) : at(at) {}

  template <typename T>
  void Unsigned(T value) {
    for (size_t i = 0; i < sizeof(T); ++i) *at++ = static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
  }
  void TypeInfo() {
    Unsigned<uint8_t>(0);   // not tracked
    Unsigned<uint32_t>(0);  // class version
  }
  void String(std::wstring_view text) {
    char* count = at;
    at += kCountSize;
    const char* units = at;
    for (wchar_t wc : text) {
      auto c = static_cast<uint32_t>(wc);
      if (c < 0x10000) {
        Unsigned<uint16_t>(static_cast<uint16_t>(c));
      } else if (c <= 0x10FFFF) {
        c -= 0x10000;
        Unsigned<uint16_t>(static_cast<uint16_t>(0xD800 + (c >> 10)));
        Unsigned<uint16_t>(static_cast<uint16_t>(0xDC00 + (c & 0x3FF)));
      } else {
        Unsigned<uint16_t>(0xFFFD);
      }
    }
    Writer(count).Unsigned<uint64_t>(static_cast<uint64_t>(at - units) / 2);
  }
  template <class List>
  void Strings(const List& list) {
    Unsigned<uint64_t>(list.size());
    Unsigned<uint32_t>(0);  // item version
    for (std::wstring_view text : list) String(text);
  }

 private:
  char* at;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes(bytes) {}

  size_t Left() const { return bytes.size() - pos; }
  template <typename T>
  std::optional<T> Unsigned() {
    if (Left() < sizeof(T)) return std::nullopt;
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= uint64_t(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
    pos += sizeof(T);
    return static_cast<T>(value);
  }
  bool Expect(std::string_view literal) {
    if (bytes.substr(pos, literal.size()) != literal) return false;
    pos += literal.size();
    return true;
  }
  // Only untracked types of class version 0 have the layout this reader knows.
  bool TypeInfo() {
    auto tracking = Unsigned<uint8_t>();
    auto version = Unsigned<uint32_t>();
    return tracking == 0 && version == 0;
  }
  // A count of elements that each take at least minSize bytes, checked against what is left.
  std::optional<uint64_t> Count(size_t minSize) {
    auto count = Unsigned<uint64_t>();
    if (!count || *count > Left() / minSize) return std::nullopt;
    return count;
  }
  // The UTF-16LE bytes of one string.
  std::optional<std::string_view> String() {
    auto units = Count(sizeof(char16_t));
    if (!units) return std::nullopt;
    std::string_view text = bytes.substr(pos, *units * sizeof(char16_t));
    pos += text.size();
    return text;
  }

 private:
  std::string_view bytes;
  size_t pos = 0;
};

bool ReadHeader(Reader& in) {
  if (in.Unsigned<uint64_t>() != kSignature.size() || !in.Expect(kSignature)) return false;
  // Version 16 is the only layout written; newer archives may hold fields this reader would misplace
  // and older ones count and version their fields in narrower integers.
  if (in.Unsigned<uint16_t>() != kLibraryVersion) return false;
  for (uint8_t size : kTypeSizes) {
    if (in.Unsigned<uint8_t>() != size) return false;
  }
  return in.Unsigned<uint32_t>() == 1u;  // byte-order probe
}

// Walks the array after the header, checking every count against the bytes left before it is
// used; visit gets the dimension, the items, and the start and cells of each row, as UTF-16LE.
template <class Visitor>
bool WalkArray(Reader& in, Visitor& visit) {
  std::optional<std::string_view> text;
  if (!in.TypeInfo() || !(text = in.String())) return false;
  visit.Dimension(*text);
  if (!in.TypeInfo()) return false;
  auto items = in.Count(kCountSize);  // every string has at least its own count
  if (!items || !in.Unsigned<uint32_t>()) return false;
  for (uint64_t i = 0; i < *items; ++i) {
    if (!(text = in.String())) return false;
    visit.Item(*text);
  }
  if (!in.TypeInfo()) return false;
  auto rows = in.Count(kCountSize + kVersionSize);  // every row has its count and item version
  if (!rows || !in.Unsigned<uint32_t>()) return false;
  for (uint64_t r = 0; r < *rows; ++r) {
    auto cells = in.Count(kCountSize);
    if (!cells || !in.Unsigned<uint32_t>()) return false;
    visit.Row();
    for (uint64_t c = 0; c < *cells; ++c) {
      if (!(text = in.String())) return false;
      visit.Cell(*text);
    }
  }
  // Bytes after the array mean the blob is not what it claims to be.
  return in.Left() == 0;
}

// The sizes of what a blob holds, so that the array is made without growing.
struct Measure {
  void Dimension(std::string_view) {}
  void Item(std::string_view text) {
    ++items;
    itemUnits += text.size() / 2;
  }
  void Row() { ++rows; }
  void Cell(std::string_view text) {
    ++cells;
    cellUnits += text.size() / 2;
  }
  uint64_t items = 0, itemUnits = 0, rows = 0, cells = 0, cellUnits = 0;
};

// Surrogate pairs are joined; a lone surrogate is kept as the code unit it is.
void DecodeUtf16(std::string_view bytes, std::wstring& out) {
  out.clear();
  const size_t count = bytes.size() / 2;
  auto unit = [&](size_t i) {
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[2 * i])) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[2 * i + 1])) << 8;
  };
  for (size_t i = 0; i < count; ++i) {
    uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count) {
      uint32_t low = unit(i + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    out += static_cast<wchar_t>(u);
  }
}

struct Fill {
  void Dimension(std::string_view text) { DecodeUtf16(text, array.dimension); }
  void Item(std::string_view text) {
    DecodeUtf16(text, scratch);
    array.items.push_back(scratch);
  }
  void Row() { array.rows.AddRow(); }
  void Cell(std::string_view text) {
    DecodeUtf16(text, scratch);
    array.rows.AddCell(scratch);
  }
  CVornArray& array;
  std::wstring scratch;
};

}  // namespace

std::string WriteStoredForm(const CVornArray& array) {
  const size_t size = kHeaderSize + 3 * kTypeInfoSize + kCountSize + 2 * Utf16Units(array.dimension) +
                      2 * (kCountSize + kVersionSize) + array.items.size() * kCountSize +
                      2 * Utf16Units(array.items.Text()) + array.rows.size() * (kCountSize + kVersionSize) +
                      array.rows.Cells().size() * kCountSize + 2 * Utf16Units(array.rows.Cells().Text());
  std::string out(size, '\0');
  Writer w(out.data());
  w.Unsigned<uint64_t>(kSignature.size());
  for (char c : kSignature) w.Unsigned<uint8_t>(static_cast<uint8_t>(c));
  w.Unsigned<uint16_t>(kLibraryVersion);
  for (uint8_t typeSize : kTypeSizes) w.Unsigned<uint8_t>(typeSize);
  w.Unsigned<uint32_t>(1);

  w.TypeInfo();
  w.String(array.dimension);
  w.TypeInfo();  // list of strings, first met as the items
  w.Strings(array.items);
  w.TypeInfo();  // list of rows
  w.Unsigned<uint64_t>(array.rows.size());
  w.Unsigned<uint32_t>(0);  // item version
  for (const CRowList::Row& row : array.rows) w.Strings(row);
  return out;
}

bool ReadStoredForm(std::string_view bytes, CVornArray& array) {
  // A first walk checks the whole blob and sizes the array; nothing is allocated for a bad one.
  Measure measure;
  Reader check(bytes);
  if (!ReadHeader(check) || !WalkArray(check, measure)) return false;
  CVornArray read;
  read.items.reserve(measure.items, measure.itemUnits);
  read.rows.reserve(measure.rows, measure.cells, measure.cellUnits);
  Fill fill{read, {}};
  Reader in(bytes);
  ReadHeader(in);
  WalkArray(in, fill);
  array.dimension = std::move(read.dimension);
  array.items = std::move(read.items);
  array.rows = std::move(read.rows);
  return true;
}
