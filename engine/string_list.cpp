/*
 * Edits lists whose strings lie end to end in one buffer, with an array of end offsets marking the
 * borders. A string begins where the one before it ends, so changing one in the middle means
 * shifting each later offset. Rows work the same way one level up: their ends count cells, not
 * characters, and the rows {a, b}, {}, {c} have the ends 2, 2, 3.
 */
#include "engine/string_list.h"

#include <stdexcept>

CStringList::CStringList(std::initializer_list<std::wstring_view> strings) {
  for (std::wstring_view s : strings) push_back(s);
}

// Adds up the lengths first, so that the buffer is allocated once.
CStringList::CStringList(const std::vector<std::wstring>& strings) {
  size_t characters = 0;
  for (const std::wstring& s : strings) characters += s.size();
  reserve(strings.size(), characters);
  for (const std::wstring& s : strings) push_back(s);
}

std::wstring_view CStringList::at(size_t i) const {
  if (i >= size()) throw std::out_of_range("invalid string position");
  return (*this)[i];
}

void CStringList::push_back(std::wstring_view s) {
  // A view into this list's own buffer would move away as the buffer grows.
  if (!chars.empty() && s.data() >= chars.data() && s.data() < chars.data() + chars.size()) {
    // The copy lies outside the buffer, so the call below goes straight to the append.
    const std::wstring copy(s);
    return push_back(copy);
  }
  chars.append(s);
  ends.push_back(chars.size());
}

void CStringList::assign(size_t count, std::wstring_view s) {
  // Copied before clear, since s may be a view into this list.
  const std::wstring copy(s);
  clear();
  reserve(count, count * copy.size());
  for (size_t i = 0; i < count; ++i) push_back(copy);
}

// An index at or past the end appends. Otherwise, inserting "xy" at 1 into {"ab", "cde"} turns the
// ends 2, 5 into 2, 4, 7.
void CStringList::insert(size_t index, std::wstring_view s) {
  if (index >= size()) return push_back(s);
  const std::wstring copy(s);
  const size_t at = index == 0 ? 0 : ends[index - 1];
  chars.insert(at, copy);
  ends.insert(ends.begin() + static_cast<std::ptrdiff_t>(index), at + copy.size());
  for (size_t i = index + 1; i < ends.size(); ++i) ends[i] += copy.size();
}

// The index must be below size(), as it is not checked. Begin and length are read before the ends
// change; later ends then drop by that length.
void CStringList::erase(size_t index) {
  const size_t begin = index == 0 ? 0 : ends[index - 1];
  const size_t length = ends[index] - begin;
  chars.erase(begin, length);
  ends.erase(ends.begin() + static_cast<std::ptrdiff_t>(index));
  for (size_t i = index; i < ends.size(); ++i) ends[i] -= length;
}

void CStringList::reserve(size_t strings, size_t characters) {
  ends.reserve(strings);
  chars.reserve(characters);
}

void CStringList::clear() {
  chars.clear();
  ends.clear();
}

// Sizes are compared first, so that a[i] stays in range in the loop.
bool operator==(const CStringList& a, const std::vector<std::wstring>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < b.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

std::wstring_view CRowList::Row::at(size_t i) const {
  if (i >= count) throw std::out_of_range("invalid string position");
  return (*this)[i];
}

bool operator==(const CRowList::Row& row, const std::vector<std::wstring>& cells) {
  if (row.size() != cells.size()) return false;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (row[i] != cells[i]) return false;
  }
  return true;
}

CRowList::CRowList(std::initializer_list<std::vector<std::wstring>> rows) {
  for (const auto& row : rows) push_back(row);
}

CRowList::CRowList(const std::vector<std::vector<std::wstring>>& rows) {
  rowEnds.reserve(rows.size());
  for (const auto& row : rows) push_back(row);
}

CRowList::Row CRowList::at(size_t i) const {
  if (i >= size()) throw std::out_of_range("invalid string position");
  return (*this)[i];
}

// The row must be opened first, because AddCell raises the end of the last row. An empty row still
// counts as a row.
void CRowList::push_back(const std::vector<std::wstring>& row) {
  AddRow();
  for (const std::wstring& cell : row) AddCell(cell);
}

void CRowList::reserve(size_t rows, size_t cellCount, size_t characters) {
  rowEnds.reserve(rows);
  cells.reserve(cellCount, characters);
}

// Both go together: row ends left over would point at cells that are gone.
void CRowList::clear() {
  cells.clear();
  rowEnds.clear();
}

bool operator==(const CRowList& a, const std::vector<std::vector<std::wstring>>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < b.size(); ++i) {
    if (!(a[i] == b[i])) return false;
  }
  return true;
}
