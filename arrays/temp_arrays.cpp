#include "arrays/temp_arrays.h"

void BuildTempArrays(CCommandProcessor&, const std::wstring&, std::mutex&) {}
void StoreDroppedFiles(CCommandProcessor&, const std::wstring&, std::mutex&) {}
