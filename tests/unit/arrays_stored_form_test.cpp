// The stored form is an external format: its bytes are fixed, and the reader must refuse anything
// that is not exactly one array in it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "arrays/stored_form.h"
#include "engine/text.h"

namespace {

// Pins down the bytes WriteStoredForm produces and checks that ReadStoredForm restores them or
// refuses them. Small arrays are built by helpers, written, and compared with bytes spelled out by
// hand or with ReferenceForm, a second, plainer writer. The layout is a 40-byte header, type info,
// the dimension name, the items and then the rows, with 8-byte counts stored low byte first and
// text as UTF-16 code units. Several tests use fixed offsets into this layout, so a change to any
// field moves the ones after it.
CVornArray OneDim(std::vector<std::wstring> items) {
  CVornArray a;
  a.dimension = kOneDim;
  a.items = std::move(items);
  return a;
}

CVornArray TwoDim(std::vector<std::vector<std::wstring>> rows) {
  CVornArray a;
  a.dimension = kTwoDim;
  a.rows = std::move(rows);
  return a;
}

// Takes ints so that values such as 0xFF can be listed without a narrowing error. The length comes
// from the list, so zero bytes are kept where a plain string literal would end.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// The 40-byte header: signature length, signature, library version 16, sizes 4 4 4 8, probe 1.
const std::string kHeader = Bytes({22, 0, 0, 0, 0, 0, 0, 0}) + "serialization::archive" +
                            Bytes({16, 0, 4, 4, 4, 8, 1, 0, 0, 0});

// Compares text exactly, so it suits only strings that come through UTF-16 unchanged; the random
// test compares in another way.
void ExpectRoundTrip(const CVornArray& a) {
  CVornArray back;
  ASSERT_TRUE(ReadStoredForm(WriteStoredForm(a), back));
  EXPECT_EQ(back.dimension, a.dimension);
  EXPECT_EQ(back.items, a.items);
  EXPECT_EQ(back.rows, a.rows);
}

TEST(ArraysStoredForm, SizesOfTheDesignedExamples) {
  struct Case {
    const char* what;
    CVornArray array;
    size_t size;
  } cases[] = {
      {"oneDim \"ab\"", OneDim({L"ab"}), 111},
      {"twoDim row a,b", TwoDim({{L"a", L"b"}}), 131},
      {"empty oneDim", OneDim({}), 99},
  };
  // The empty array takes 40 + 5 + 20 + 17 + 17 = 99 bytes. The item "ab" adds an 8-byte count and
  // two 2-byte units, giving 111. A row adds 12 bytes and each one-letter cell 10, giving 99 + 12
  // + 20 = 131.
  for (const auto& c : cases) {
    std::string bytes = WriteStoredForm(c.array);
    EXPECT_EQ(bytes.size(), c.size) << c.what;
    EXPECT_EQ(bytes.substr(0, 40), kHeader) << c.what;
    ExpectRoundTrip(c.array);
  }
}

TEST(ArraysStoredForm, ExactBytesOfAOneDimArray) {
  // Offsets in this blob: type info 40, dimension 45, items' type info 65, item count 70, item
  // version 78, the string's length 82 and its units 90, rows' type info 94, row count 99, row
  // item version 107, end 111.
  const std::string expected =
      kHeader + Bytes({0, 0, 0, 0, 0}) +                                      // array type
      Bytes({6, 0, 0, 0, 0, 0, 0, 0, 'o', 0, 'n', 0, 'e', 0, 'D', 0, 'i', 0, 'm', 0}) +
      Bytes({0, 0, 0, 0, 0}) + Bytes({1, 0, 0, 0, 0, 0, 0, 0}) + Bytes({0, 0, 0, 0}) +  // items
      Bytes({2, 0, 0, 0, 0, 0, 0, 0, 'a', 0, 'b', 0}) +
      Bytes({0, 0, 0, 0, 0}) + Bytes({0, 0, 0, 0, 0, 0, 0, 0}) + Bytes({0, 0, 0, 0});  // no rows
  EXPECT_EQ(WriteStoredForm(OneDim({L"ab"})), expected);
}

TEST(ArraysStoredForm, RowsCarryOnlyTheirCountAndItemVersion) {
  std::string bytes = WriteStoredForm(TwoDim({{L"a", L"b"}, {}}));
  // After the empty items (ends at 40+5+20+17) come the rows' type info, count 2, item version.
  const std::string rows = bytes.substr(82);
  EXPECT_EQ(rows.substr(0, 17), Bytes({0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // An inner row has no five bytes of type info of its own, only an 8-byte count and a 4-byte item
  // version.
  EXPECT_EQ(rows.substr(17, 12), Bytes({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));  // first row: 2 cells
  EXPECT_EQ(rows.substr(rows.size() - 12), Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));  // empty row
  // A row with no cells and a row with one empty cell must stay different after reading.
  ExpectRoundTrip(TwoDim({{L"a", L"b"}, {}, {L""}}));
}

TEST(ArraysStoredForm, EmptyItemsAndNulCodeUnitsSurvive) {
  const std::wstring withNul(L"a\0b", 3);
  CVornArray a = OneDim({L"", withNul, L""});
  std::string bytes = WriteStoredForm(a);
  // On top of the 99 bytes of an empty array, each empty item costs only its 8-byte length, and
  // the item with the NUL costs 8 bytes plus three units.
  EXPECT_EQ(bytes.size(), 99u + 8 + (8 + 6) + 8);
  EXPECT_NE(bytes.find(Bytes({3, 0, 0, 0, 0, 0, 0, 0, 'a', 0, 0, 0, 'b', 0})), std::string::npos);
  ExpectRoundTrip(a);
}

TEST(ArraysStoredForm, CharactersAboveFFFFAreSurrogatePairs) {
  CVornArray a = OneDim({L"\U0001F600x"});
  std::string bytes = WriteStoredForm(a);
  // Three UTF-16 code units: D83D DE00 and 'x'.
  EXPECT_NE(bytes.find(Bytes({3, 0, 0, 0, 0, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE, 'x', 0})), std::string::npos);
  ExpectRoundTrip(a);
}

TEST(ArraysStoredForm, OtherDimensionsAndAFreshArrayRoundTrip) {
  ExpectRoundTrip(CVornArray());
  // The reader accepts a dimension name it does not know, and items and rows filled at the same
  // time.
  CVornArray odd;
  odd.dimension = L"threeDim";
  odd.items = {L"x"};
  odd.rows = {{L"y"}};
  ExpectRoundTrip(odd);
}

TEST(ArraysStoredForm, DamagedOrForeignBlobsAreRejected) {
  const std::string good = WriteStoredForm(OneDim({L"ab"}));
  // Overwrites bytes in place, so the blob keeps its length and only the named field is wrong. The
  // offsets are those of the "ab" blob: 70 is the item count, 82 the string length, 99 the row
  // count.
  auto with = [&](size_t offset, std::initializer_list<int> values) {
    std::string b = good;
    b.replace(offset, values.size(), Bytes(values));
    return b;
  };
  // Two cases need care. The string length becomes 2^32, whose low four bytes are zero, so cutting
  // it to 32 bits would make it look empty. With item count 2, the zeros from 94 to 101 pass as an
  // empty second string, and the blob then runs out inside the row count.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty blob", ""},
      {"signature length 21", with(0, {21})},
      {"signature misspelt", with(8, {'S'})},
      {"library version 17", with(30, {17})},
      {"library version 15", with(30, {15})},
      {"long of size 8", with(33, {8})},
      {"int of size 2", with(32, {2})},
      {"double of size 4", with(35, {4})},
      {"byte-order probe", with(36, {0, 0, 0, 1})},
      {"array class version 1", with(41, {1})},
      {"array type tracked", with(40, {1})},
      {"list class version 1", with(66, {1})},
      {"rows class version 1", with(95, {1})},
      {"item count beyond the blob", with(70, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})},
      {"item count one too many", with(70, {2})},
      {"string longer than the blob", with(82, {0x00, 0x00, 0x00, 0x00, 0x01})},
      {"row count beyond the blob", with(99, {0x00, 0x00, 0x00, 0x40})},
      {"blob cut inside a string", good.substr(0, 92)},
      {"trailing byte", good + Bytes({0})},
  };
  for (const auto& c : cases) {
    CVornArray target;
    EXPECT_FALSE(ReadStoredForm(c.bytes, target)) << c.what;
    // A refused blob must leave nothing half read in the target, even with a trailing byte, where
    // everything before the last byte is valid.
    EXPECT_TRUE(target.dimension.empty() && target.items.empty() && target.rows.empty()) << c.what;
  }
}

TEST(ArraysStoredForm, EveryShorterPrefixIsRejected) {
  const std::string good = WriteStoredForm(TwoDim({{L"a", L"bc"}, {}, {L"\U00010000"}}));
  // Cuts at every position, including inside counts and between the two halves of the surrogate
  // pair. The full length is left out because it is the valid form.
  for (size_t n = 0; n < good.size(); ++n) {
    CVornArray target;
    EXPECT_FALSE(ReadStoredForm(std::string_view(good).substr(0, n), target)) << "prefix of " << n;
  }
}

// The form written string by string through the edge conversion, as a reference for the writer.
std::string ReferenceForm(const CVornArray& a) {
  std::string out = kHeader;
  // Shifting takes the bytes out low first whatever the byte order of the host, so the reference
  // does not depend on memory layout.
  auto u64 = [&](uint64_t v) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto string = [&](std::wstring_view s) {
    const std::u16string units = vx::ToUtf16(s);
    // The length counts UTF-16 units after the conversion, not characters: U+1F600 followed by x
    // counts 3.
    u64(units.size());
    for (char16_t u : units) out += {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
  };
  const std::string typeInfo = Bytes({0, 0, 0, 0, 0}), itemVersion = Bytes({0, 0, 0, 0});
  out += typeInfo;
  string(a.dimension);
  out += typeInfo;
  u64(a.items.size());
  out += itemVersion;
  for (std::wstring_view item : a.items) string(item);
  out += typeInfo;
  u64(a.rows.size());
  out += itemVersion;
  for (const auto& row : a.rows) {
    u64(row.size());
    out += itemVersion;
    for (std::wstring_view cell : row) string(cell);
  }
  return out;
}

TEST(ArraysStoredForm, RandomArraysAreWrittenAsTheEdgeConversionWritesThem) {
  // Characters above U+FFFF, lone surrogates, values beyond Unicode (written as U+FFFD), NUL.
  const wchar_t special[] = {L'\0', L'\uFFFF', L'\U00010000', L'\U0010FFFF', static_cast<wchar_t>(0xD800),
                             static_cast<wchar_t>(0xDC00), static_cast<wchar_t>(0x110000), L'\u00e9'};
  // The fixed seed makes a failing round come back on the next run with the same library.
  std::mt19937 random(5);
  std::uniform_int_distribution<int> length(0, 6), pick(0, 11), count(0, 5);
  auto text = [&] {
    std::wstring s;
    for (int n = length(random); n > 0; --n) {
      // Picks 0 to 7 index the special characters and 8 to 11 give the letters i to l. A new
      // special character needs both this bound and the range of pick raised.
      int p = pick(random);
      s += p < 8 ? special[p] : static_cast<wchar_t>(L'a' + p);
    }
    return s;
  };
  for (int round = 0; round < 200; ++round) {
    CVornArray a;
    a.dimension = round % 2 ? kOneDim : kTwoDim;
    for (int n = count(random); n > 0; --n) a.items.push_back(text());
    for (int r = count(random); r > 0; --r) {
      // AddRow opens the row that the following AddCell calls fill, so a count of 0 leaves an
      // empty row behind.
      a.rows.AddRow();
      for (int n = count(random); n > 0; --n) a.rows.AddCell(text());
    }
    const std::string bytes = WriteStoredForm(a);
    ASSERT_EQ(bytes, ReferenceForm(a)) << "round " << round;
    CVornArray back;
    ASSERT_TRUE(ReadStoredForm(bytes, back));
    ASSERT_EQ(back.items.size(), a.items.size());
    // The original is sent through the same conversion before comparing, because a value such as
    // 0x110000 is stored as U+FFFD and cannot come back as it was.
    for (size_t i = 0; i < a.items.size(); ++i) EXPECT_EQ(back.items[i], vx::FromUtf16(vx::ToUtf16(a.items[i])));
    ASSERT_EQ(back.rows.size(), a.rows.size());
    ASSERT_EQ(back.rows.Cells().size(), a.rows.Cells().size());
    for (size_t i = 0; i < a.rows.Cells().size(); ++i) {
      EXPECT_EQ(back.rows.Cells()[i], vx::FromUtf16(vx::ToUtf16(a.rows.Cells()[i])));
    }
  }
}

}  // namespace
