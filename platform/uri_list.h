#pragma once
// A copied file list arrives as text/uri-list.
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// Fills paths with the decoded local paths of a text/uri-list, in list order, and returns true when
// the list names at least one URL and every URL is a local "file:" URL. Comment lines ("#") and
// blank lines are skipped.
bool LocalPathsFromUriList(std::string_view uriList, std::vector<std::wstring>& paths);

}  // namespace vx
