#pragma once
// A command of ours next to the GNU tool that does the same job on the same lines. The tool's time
// is its whole process (start, reading the file, writing its output, in a UTF-8 locale); ours is
// the dispatch of the command on the copied text, as the command worker runs it. "ratio" is ours
// over the tool's, so at most 1 means the resident program answers no later than the tool would.
//
// Every pair runs twice: "cold", where each run's large buffers are fresh memory as a resident
// program finds it after the system took back what it freed (the first touch of a page is
// expensive on a virtual machine), and "warm", where the heap keeps the pages an earlier run
// touched. Commands that save an array do so as in every run: run the benchmarks with
// XDG_DATA_HOME pointing at a scratch folder.
#include <filesystem>
#include <string>
#include <vector>

namespace vx::bench {

// The same lines twice: as the engine receives a copy (CR LF line ends) and in a file with LF line
// ends in UTF-8 for the tool. The file is removed when the program ends, unless VX_BENCH_CORPUS_DIR
// names a folder to keep it in (to time the tools from outside, whole process against process).
struct Corpus {
  std::wstring text;
  std::filesystem::path file;
};

// Writes the file of the lines in text (CR LF or LF line ends) under a name made from tag.
Corpus MakeCorpus(const std::string& tag, std::wstring text);

// Median seconds of five runs of "tool < file > scratch" through the shell, in C.UTF-8; 0 when
// the tool fails.
double ToolSeconds(const std::string& tool, const Corpus& corpus);

struct Pair {
  const char* name;
  const Corpus& (*corpus)();
  std::wstring commandLine;
  std::string tool;
};

// Registers "name/cold" and "name/warm" for each pair: its command line dispatched on its corpus
// against its tool. Returns the number of pairs.
int RegisterPairs(const std::vector<Pair>& pairs);

}  // namespace vx::bench
