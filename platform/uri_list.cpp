#include "platform/uri_list.h"

#include "engine/text.h"

namespace vx {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      int high = HexValue(s[i + 1]), low = HexValue(s[i + 2]);
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    out.push_back(s[i]);
  }
  return out;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
    if (c != prefix[i]) return false;
  }
  return true;
}

// "file:///p", "file://localhost/p" and "file:/p" name the local path "/p"; another host does not.
bool LocalPathOfUrl(std::string_view url, std::wstring& path) {
  if (!StartsWithNoCase(url, "file:")) return false;
  std::string_view rest = url.substr(5);
  if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return false;
    std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !(host.size() == 9 && StartsWithNoCase(host, "localhost"))) return false;
    rest.remove_prefix(slash);
  }
  if (rest.empty() || rest[0] != '/') return false;
  size_t end = rest.find_first_of("?#");
  path = FromUtf8(PercentDecode(rest.substr(0, end)));
  return true;
}

}  // namespace

bool LocalPathsFromUriList(std::string_view uriList, std::vector<std::wstring>& paths) {
  paths.clear();
  size_t start = 0;
  while (start <= uriList.size()) {
    size_t end = uriList.find('\n', start);
    if (end == std::string_view::npos) end = uriList.size();
    std::string_view line = uriList.substr(start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    std::wstring path;
    if (!LocalPathOfUrl(line, path)) {
      paths.clear();
      return false;
    }
    paths.push_back(std::move(path));
  }
  return !paths.empty();
}

}  // namespace vx
