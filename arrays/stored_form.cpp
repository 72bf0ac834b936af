#include "arrays/stored_form.h"

#include <cstdint>
#include <optional>

#include "engine/text.h"

namespace {

constexpr std::string_view kSignature = "serialization::archive";
constexpr uint16_t kLibraryVersion = 16;
// Sizes of int, long, float and double on the platform the form was fixed for.
constexpr uint8_t kTypeSizes[] = {4, 4, 4, 8};
// Each type's tracking flag (1 byte) and class version (4 bytes), written before its first value.
constexpr size_t kCountSize = 8, kVersionSize = 4;

class Writer {
 public:
  explicit Writer(std::string& out) : out(out) {}

  template <typename T>
  void Unsigned(T value) {
    for (size_t i = 0; i < sizeof(T); ++i) out += static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
  }
  void TypeInfo() {
    Unsigned<uint8_t>(0);   // not tracked
    Unsigned<uint32_t>(0);  // class version
  }
  void String(const std::wstring& text) {
    const std::u16string units = vx::ToUtf16(text);
    Unsigned<uint64_t>(units.size());
    for (char16_t unit : units) Unsigned<uint16_t>(unit);
  }
  void Strings(const std::vector<std::wstring>& list) {
    Unsigned<uint64_t>(list.size());
    Unsigned<uint32_t>(0);  // item version
    for (const auto& text : list) String(text);
  }

 private:
  std::string& out;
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
  bool String(std::wstring& text) {
    auto units = Count(sizeof(char16_t));
    if (!units) return false;
    std::u16string buffer(*units, u'\0');
    for (auto& unit : buffer) unit = static_cast<char16_t>(*Unsigned<uint16_t>());
    text = vx::FromUtf16(buffer);
    return true;
  }
  bool Strings(std::vector<std::wstring>& list) {
    auto count = Count(kCountSize);  // every string has at least its own count
    if (!count || !Unsigned<uint32_t>()) return false;
    list.resize(*count);
    for (auto& text : list) {
      if (!String(text)) return false;
    }
    return true;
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

}  // namespace

std::string WriteStoredForm(const CVornArray& array) {
  std::string out;
  out.reserve(128 + array.items.size() * 16 + array.rows.size() * 64);
  Writer w(out);
  w.Unsigned<uint64_t>(kSignature.size());
  out += kSignature;
  w.Unsigned<uint16_t>(kLibraryVersion);
  for (uint8_t size : kTypeSizes) w.Unsigned<uint8_t>(size);
  w.Unsigned<uint32_t>(1);

  w.TypeInfo();
  w.String(array.dimension);
  w.TypeInfo();  // list of strings, first met as the items
  w.Strings(array.items);
  w.TypeInfo();  // list of rows
  w.Unsigned<uint64_t>(array.rows.size());
  w.Unsigned<uint32_t>(0);  // item version
  for (const auto& row : array.rows) w.Strings(row);
  return out;
}

bool ReadStoredForm(std::string_view bytes, CVornArray& array) {
  Reader in(bytes);
  CVornArray read;
  if (!ReadHeader(in)) return false;
  if (!in.TypeInfo() || !in.String(read.dimension)) return false;
  if (!in.TypeInfo() || !in.Strings(read.items)) return false;
  if (!in.TypeInfo()) return false;
  auto rowCount = in.Count(kCountSize + kVersionSize);  // every row has its count and item version
  if (!rowCount || !in.Unsigned<uint32_t>()) return false;
  read.rows.resize(*rowCount);
  for (auto& row : read.rows) {
    if (!in.Strings(row)) return false;
  }
  // Bytes after the array mean the blob is not what it claims to be.
  if (in.Left() != 0) return false;
  array.dimension = std::move(read.dimension);
  array.items = std::move(read.items);
  array.rows = std::move(read.rows);
  return true;
}
