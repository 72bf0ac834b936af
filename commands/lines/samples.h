#pragma once
// Sample lines that several line commands show in their usage examples.
#include <string>
#include <vector>

namespace vx::lines {

// "typeName" assignments inside an if/else chain: the first example of get and replace lines.
inline const std::vector<std::wstring> kTypeNameSample = {
    L"if (\"01\".equals(type)) {",       L"\ttypeName = \"apple\";",
    L"} else if (\"02\".equals(type)) {", L"\ttypeName = \"banana\";",
    L"} else if (\"03\".equals(type)) {", L"\ttypeName = \"strawberry\";",
    L"}"};

// "this is line1" ... "this is lineN", each followed by `suffix`.
inline std::vector<std::wstring> NumberedLines(const std::wstring& stem, int count, const std::wstring& suffix = L"") {
  std::vector<std::wstring> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(stem + std::to_wstring(i) + suffix);
  return lines;
}

}  // namespace vx::lines
