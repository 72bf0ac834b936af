#pragma once
// A copied file list arrives as text/uri-list.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

enum class UriListKind {
  kNotLocalFiles,  // no URL at all, or one that is not a local "file:" URL: not a file list
  kLocalFiles,
  kTooLarge,  // local files, but more of them than the program is given
};

// Reads a text/uri-list as it arrives, piece by piece (a line may be split between two pieces),
// keeping only the decoded local paths. What a file list becomes, each path followed by a line
// end, is held to the limits of a command's text: once the paths pass them nothing more is kept,
// and the rest of the list is only looked through for a URL that would make it no file list.
// Comment lines ("#") and blank lines are skipped.
class UriListReader {
 public:
  void Add(std::string_view bytes);
  // Ends the list; paths gets its paths, in list order, when it is a list of local files that is
  // not too large, and is left empty otherwise.
  UriListKind Finish(std::vector<std::wstring>& paths);

  // The longest line held whole: a URL of the longest path the system takes (4,096 bytes, each
  // written as %XX) with a host, many times over. A longer line is held only this far.
  static constexpr size_t kMaxLineBytes = 64 * 1024;

 private:
  void TakeLine(std::string_view line, bool cut);
  void Hold(std::string_view bytes);

  std::vector<std::wstring> paths;
  std::string partial;  // the line that the last piece ended inside
  std::string decoded;  // the path being read, its %XX decoded
  bool partialCut = false;
  size_t names = 0;
  size_t characters = 0;  // of the paths with their line ends
  bool foreign = false;
  bool tooLarge = false;
};

}  // namespace vx
