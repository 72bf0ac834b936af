#include "arrays/history_view.h"

bool IsHistoryName(const std::wstring&) { return false; }
bool FindHistoryView(const ArrayMap&, const std::wstring&, ArrayMap&, uint64_t&) { return false; }
