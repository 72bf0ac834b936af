#include "platform/uri_list.h"

#include "engine/limits.h"
#include "platform/clipboard_text.h"

namespace vx {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Into out, whose room is reused from path to path.
void PercentDecode(std::string_view s, std::string& out) {
  out.clear();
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
// Gives the path as the URL writes it, percent-encoded.
bool LocalPathOfUrl(std::string_view url, std::string_view& encodedPath) {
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
  encodedPath = rest.substr(0, rest.find_first_of("?#"));
  return true;
}

}  // namespace

void UriListReader::Add(std::string_view bytes) {
  while (!foreign && !bytes.empty()) {
    // CR LF ends a line, and so does a CR or a LF alone, as programs write them: the empty line
    // between the CR and the LF of a pair is skipped as any blank line is.
    const size_t end = bytes.find_first_of("\r\n");
    if (end == std::string_view::npos) return Hold(bytes);
    if (partial.empty() && !partialCut) {
      TakeLine(bytes.substr(0, end), false);
    } else {
      Hold(bytes.substr(0, end));
      TakeLine(partial, partialCut);
      partial.clear();
      partialCut = false;
    }
    bytes.remove_prefix(end + 1);
  }
}

void UriListReader::Hold(std::string_view bytes) {
  const size_t room = kMaxLineBytes - partial.size();
  if (bytes.size() > room) partialCut = true;
  partial.append(bytes.substr(0, room));
}

void UriListReader::TakeLine(std::string_view line, bool cut) {
  // Told apart by the same start however the list came in pieces.
  if (line.size() > kMaxLineBytes) {
    line = line.substr(0, kMaxLineBytes);
    cut = true;
  }
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  if (line.empty() || line.front() == '#') return;
  std::string_view encodedPath;
  if (!LocalPathOfUrl(line, encodedPath)) {
    foreign = true;
    std::vector<std::wstring>().swap(paths);
    return;
  }
  if (tooLarge) return;
  std::wstring path;
  if (!cut) {
    PercentDecode(encodedPath, decoded);
    // No file name holds a NUL ("%00"): that line names no file, and the rest of the list is read.
    if (decoded.find('\0') != std::string::npos) return;
    path = Utf8AsCopiedText(decoded);
  }
  ++names;
  characters += path.size() + 2;
  // A line held only in part names a path longer than any the system takes: no list of files
  // that exist, and nothing the program could be given whole.
  if (cut || names > kMaxCommandLineFeeds || characters > kMaxCommandLength) {
    tooLarge = true;
    std::vector<std::wstring>().swap(paths);
    return;
  }
  paths.push_back(std::move(path));
}

UriListKind UriListReader::Finish(std::vector<std::wstring>& found) {
  if (!foreign && (!partial.empty() || partialCut)) TakeLine(partial, partialCut);
  std::string().swap(partial);
  std::string().swap(decoded);
  partialCut = false;
  found.clear();
  if (foreign || names == 0) return UriListKind::kNotLocalFiles;
  if (tooLarge) return UriListKind::kTooLarge;
  found = std::move(paths);
  return UriListKind::kLocalFiles;
}

}  // namespace vx
