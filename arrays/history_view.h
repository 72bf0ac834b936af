#pragma once
// History names ("th", "th7", ...) resolve to a fresh oneDim view of the last entries of the
// clipboard history.
#include <cstdint>
#include <string>

#include "arrays/command_processor.h"

// True when name is a history name at all (then FindArray looks nowhere else); found tells whether
// a view was made and stored in arrays[name].
bool IsHistoryName(const std::wstring& name);
bool FindHistoryView(const ArrayMap& tempArrays, const std::wstring& name, ArrayMap& arrays, uint64_t& length);
