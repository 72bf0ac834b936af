#pragma once
// An array that commands save and templates read by name: a list of strings ("oneDim") or a table
// of rows of strings ("twoDim"). Always shared; complete before it is shared.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/string_list.h"

class CVornArray {
 public:
  std::wstring dimension;  // "oneDim", "twoDim", or empty right after construction
  CStringList items;
  CRowList rows;

  // Items of a oneDim array, rows of a twoDim one; false (length untouched) for any other tag.
  bool Length(uint64_t& length) const;
};

using VornArrayPtr = std::shared_ptr<CVornArray>;
// Arrays by name, as commands and templates hold what they resolved.
using ArrayMap = std::unordered_map<std::wstring, VornArrayPtr>;

inline const std::wstring kOneDim = L"oneDim";
inline const std::wstring kTwoDim = L"twoDim";
