#pragma once
#include <string>
#include <utility>
#include <vector>

// The 19 built-in regular expressions, name and pattern, in the order they are entered.
const std::vector<std::pair<std::wstring, std::wstring>>& BuiltInRegexList();
