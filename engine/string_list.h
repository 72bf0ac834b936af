#pragma once
// The strings of an array, kept end to end in one buffer. Commands make arrays of millions of
// elements and cells; a list costs a few allocations however many strings it holds, is written to
// the stored form and read back without a string of its own for each, and reads give views.
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// A list of strings, the items of a one-dimensional array.
class CStringList {
 public:
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::wstring_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::wstring_view;

    const_iterator() = default;
    const_iterator(const CStringList* list, size_t index) : list(list), index(index) {}
    std::wstring_view operator*() const { return (*list)[index]; }
    std::wstring_view operator[](difference_type n) const { return (*list)[index + static_cast<size_t>(n)]; }
    const_iterator& operator++() { return ++index, *this; }
    const_iterator operator++(int) { return {list, index++}; }
    const_iterator& operator--() { return --index, *this; }
    const_iterator operator--(int) { return {list, index--}; }
    const_iterator& operator+=(difference_type n) { return index += static_cast<size_t>(n), *this; }
    const_iterator& operator-=(difference_type n) { return index -= static_cast<size_t>(n), *this; }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.index) - static_cast<difference_type>(b.index);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index == b.index; }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.index <=> b.index; }

   private:
    const CStringList* list = nullptr;
    size_t index = 0;
  };
  using iterator = const_iterator;
  using value_type = std::wstring_view;
  using size_type = size_t;

  // What a string costs the list besides its characters, counted in characters.
  static constexpr size_t kCharsPerString = sizeof(size_t) / sizeof(wchar_t);

  CStringList() = default;
  CStringList(std::initializer_list<std::wstring_view> strings);
  CStringList(const std::vector<std::wstring>& strings);  // NOLINT: reads as the vector it replaces
  template <class It>
  CStringList(It first, It last) {
    for (; first != last; ++first) push_back(*first);
  }

  size_t size() const { return ends.size(); }
  bool empty() const { return ends.empty(); }
  std::wstring_view operator[](size_t i) const {
    const size_t begin = i == 0 ? 0 : ends[i - 1];
    return std::wstring_view(chars.data() + begin, ends[i] - begin);
  }
  // Throws std::out_of_range beyond the last string.
  std::wstring_view at(size_t i) const;
  std::wstring_view front() const { return (*this)[0]; }
  std::wstring_view back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  // The characters of all strings, first to last.
  std::wstring_view Text() const { return chars; }

  void push_back(std::wstring_view s);
  // count copies of s in place of what the list held.
  void assign(size_t count, std::wstring_view s);
  void insert(size_t index, std::wstring_view s);
  void erase(size_t index);
  void reserve(size_t strings, size_t characters = 0);
  void clear();

  friend bool operator==(const CStringList& a, const CStringList& b) { return a.ends == b.ends && a.chars == b.chars; }
  friend bool operator==(const CStringList& a, const std::vector<std::wstring>& b);

 private:
  std::wstring chars;        // every string, first to last
  std::vector<size_t> ends;  // where each string ends in chars
};

// The rows of a two-dimensional array: every cell in one list, and where each row ends.
class CRowList {
 public:
  // The cells of one row, as views into the list.
  class Row {
   public:
    Row(const CStringList& cells, size_t first, size_t count) : cells(&cells), first(first), count(count) {}
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    std::wstring_view operator[](size_t i) const { return (*cells)[first + i]; }
    std::wstring_view at(size_t i) const;
    CStringList::const_iterator begin() const { return cells->begin() + static_cast<std::ptrdiff_t>(first); }
    CStringList::const_iterator end() const { return begin() + static_cast<std::ptrdiff_t>(count); }
    friend bool operator==(const Row& row, const std::vector<std::wstring>& cells);

   private:
    const CStringList* cells;
    size_t first, count;
  };

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Row;

    const_iterator() = default;
    const_iterator(const CRowList* rows, size_t index) : rows(rows), index(index) {}
    Row operator*() const { return (*rows)[index]; }
    const_iterator& operator++() { return ++index, *this; }
    const_iterator operator++(int) { return {rows, index++}; }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index == b.index; }

   private:
    const CRowList* rows = nullptr;
    size_t index = 0;
  };
  using iterator = const_iterator;
  using value_type = Row;
  using size_type = size_t;

  CRowList() = default;
  CRowList(std::initializer_list<std::vector<std::wstring>> rows);
  CRowList(const std::vector<std::vector<std::wstring>>& rows);  // NOLINT: reads as the vector it replaces

  size_t size() const { return rowEnds.size(); }
  bool empty() const { return rowEnds.empty(); }
  Row operator[](size_t i) const {
    const size_t first = i == 0 ? 0 : rowEnds[i - 1];
    return Row(cells, first, rowEnds[i] - first);
  }
  Row at(size_t i) const;
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  // All cells, row after row.
  const CStringList& Cells() const { return cells; }

  // Starts a new row at the end; AddCell fills it.
  void AddRow() { rowEnds.push_back(cells.size()); }
  void AddCell(std::wstring_view cell) {
    cells.push_back(cell);
    ++rowEnds.back();
  }
  void push_back(const std::vector<std::wstring>& row);
  void reserve(size_t rows, size_t cellCount = 0, size_t characters = 0);
  void clear();

  friend bool operator==(const CRowList& a, const CRowList& b) { return a.rowEnds == b.rowEnds && a.cells == b.cells; }
  friend bool operator==(const CRowList& a, const std::vector<std::vector<std::wstring>>& b);

 private:
  CStringList cells;
  std::vector<size_t> rowEnds;  // cells up to the end of each row
};
