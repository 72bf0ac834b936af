// vx-fuzz-replay CORPUS: runs every file of CORPUS/<target>/ through that target's entry point, as
// the fuzzer would, with any compiler and no fuzzing library. A broken rule or a crash fails it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_targets.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vx-fuzz-replay CORPUS\n");
    return 2;
  }
  int ran = 0;
  for (const vx::fuzz::Target& target : vx::fuzz::kTargets) {
    const fs::path folder = fs::path(argv[1]) / target.name;
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::fprintf(stderr, "%s %s\n", target.name, file.filename().c_str());
      target.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
      ++ran;
    }
    if (files.empty()) {
      std::fprintf(stderr, "no corpus for %s in %s\n", target.name, folder.c_str());
      return 1;
    }
  }
  std::printf("%d inputs replayed\n", ran);
  return 0;
}
