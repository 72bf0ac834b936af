// Runs one command on a file the way the resident program runs it on a copy, as a process of its
// own, so that it can be timed whole beside a tool that does the same job: fresh process, fresh
// memory. The file's UTF-8 becomes the engine's text as a clipboard copy does, the command line
// becomes its last line, the command runs as the command worker runs it, and the result goes to
// standard output in the clipboard's UTF-8. Arrays are saved in a fresh folder that goes again
// with the process. In the program an array's save goes on behind the result, which does not wait
// for it: so here the process ends once the result is out, unless --wait-saves asks it to end only
// when the arrays are written.
//
//   vx-run-command FILE 'vx.COMMAND ...' [--stages] [--wait-saves]
//
// --stages prints the milliseconds of each stage on standard error: reading the file into the
// engine's text, the command, and writing the result as UTF-8 (and waiting for the saves).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "arrays/array_store.h"
#include "arrays/command_processor.h"
#include "engine/dispatch.h"
#include "platform/clipboard_text.h"
#include "test_folders.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The file in pieces, as a clipboard's owner hands a large text over.
bool ReadCopy(const char* path, const std::string& commandLine, std::wstring& text) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) return false;
  const size_t expected = size_t(info.st_size) + commandLine.size() + 1;
  vx::EngineTextBuilder builder(expected, expected + expected / 8);
  constexpr size_t kPiece = size_t(64) << 10;
  auto piece = std::make_unique_for_overwrite<char[]>(kPiece);
  char last = '\n';
  for (;;) {
    const ssize_t got = ::read(fd, piece.get(), kPiece);
    if (got < 0) return ::close(fd), false;
    if (got == 0) break;
    builder.AddUtf8(std::string_view(piece.get(), size_t(got)));
    last = piece[size_t(got) - 1];
  }
  ::close(fd);
  if (last != '\n') builder.AddUtf8("\n");
  builder.AddUtf8(commandLine);
  text = builder.Finish();
  return true;
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t put = ::write(fd, data, size);
    if (put <= 0) return false;
    data += put;
    size -= size_t(put);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: vx-run-command FILE 'vx.COMMAND ...' [--stages] [--wait-saves]\n");
    return 2;
  }
  bool stages = false, waitSaves = false;
  for (int i = 3; i < argc; ++i) {
    stages = stages || std::strcmp(argv[i], "--stages") == 0;
    waitSaves = waitSaves || std::strcmp(argv[i], "--wait-saves") == 0;
  }
  // In memory where the system has such a folder: the arrays' file is scratch, and a disk's
  // flushes, which the program pays once at start and not for each command, stay out of the times.
  std::error_code ignored;
  if (!std::getenv("VX_TEST_TMP") && std::filesystem::is_directory("/dev/shm", ignored)) {
    ::setenv("VX_TEST_TMP", "/dev/shm", 1);
  }
  const std::filesystem::path home = vx::test::FreshFolder("run-command");
  auto store = std::make_unique<CArrayStore>(home);
  auto processor = std::make_unique<CCommandProcessor>(*store);

  const Clock::time_point start = Clock::now();
  std::wstring text, result;
  if (!ReadCopy(argv[1], argv[2], text)) {
    std::perror(argv[1]);
    return 1;
  }
  const Clock::time_point read = Clock::now();
  if (!IsCommandLine(text)) {
    std::fprintf(stderr, "vx-run-command: the last line is no command line\n");
    return 2;
  }
  DispatchCommand(*processor, text, result);
  std::wstring().swap(text);
  const Clock::time_point ran = Clock::now();
  {
    auto bytes = std::make_unique_for_overwrite<char[]>(vx::ClipboardUtf8Room(result.size()));
    vx::TextPrint print;
    const size_t size = vx::WriteClipboardUtf8(result, bytes.get(), print);
    if (!WriteAll(STDOUT_FILENO, bytes.get(), size)) return 1;
  }
  const Clock::time_point written = Clock::now();
  if (waitSaves) store->WaitForSaves();
  const Clock::time_point saved = Clock::now();
  if (stages) {
    std::fprintf(stderr, "read %.1f ms, command %.1f ms, write %.1f ms", Ms(start, read), Ms(read, ran),
                 Ms(ran, written));
    if (waitSaves) std::fprintf(stderr, ", saves %.1f ms", Ms(written, saved));
    std::fprintf(stderr, "\n");
  }
  if (waitSaves) {
    processor.reset();
    store.reset();
    std::filesystem::remove_all(home, ignored);
    return 0;
  }
  // A save still under way writes into files that are no longer there.
  std::filesystem::remove_all(home, ignored);
  ::_exit(0);
}
