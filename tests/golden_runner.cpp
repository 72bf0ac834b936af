// vx-golden FILE...: runs golden cases (JSON Lines, one case per line) through the real dispatcher.
// A case: {"name": "...", "steps": [{"copy": "...", "expect": "..."}, {"copy": "..."},
//          {"files": ["/abs/path", ...]}, {"copy": "...", "expect_prefix": "..."}]}
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "golden_session.h"

namespace {

using nlohmann::json;
using vx::test::Escape;

// Returns an empty string when the case passed, otherwise what went wrong.
std::string RunCase(const json& c) {
  // The session lives for one case: its steps share it in order, and the next case builds its own.
  vx::test::GoldenSession session;
  int index = 0;
  for (const auto& step : c.at("steps")) {
    // Steps count from 1 and file steps count too, so a reported number is the position in
    // "steps".
    ++index;
    if (step.contains("files")) {
      std::vector<std::wstring> paths;
      for (const auto& p : step.at("files")) paths.push_back(vx::FromUtf8(p.get<std::string>()));
      session.CopyFiles(paths);
      continue;
    }
    std::wstring result;
    bool isCommand = session.Copy(vx::FromUtf8(step.at("copy").get<std::string>()), result);
    bool wantsResult = step.contains("expect") || step.contains("expect_prefix");
    // Without an expectation the step only feeds the session, whether or not its text was a
    // command.
    if (!wantsResult) continue;
    // Checked before any comparison, so plain text fails here even where the expected result is
    // empty.
    if (!isCommand) return "step " + std::to_string(index) + ": the copy is not a command line";
    if (step.contains("expect")) {
      std::wstring expected = vx::FromUtf8(step.at("expect").get<std::string>());
      if (result != expected) {
        return "step " + std::to_string(index) + "\n  expected: " + Escape(expected) + "\n  actual:   " + Escape(result);
      }
    } else {
      std::wstring prefix = vx::FromUtf8(step.at("expect_prefix").get<std::string>());
      // compare clamps to the length of the result, so a result shorter than the prefix is a
      // mismatch and does not throw.
      if (result.compare(0, prefix.size(), prefix) != 0) {
        return "step " + std::to_string(index) + "\n  expected prefix: " + Escape(prefix) +
               "\n  actual:          " + Escape(result);
      }
    }
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: vx-golden FILE...\n";
    return 2;
  }
  int passed = 0, failed = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i]);
    // A file that does not open counts as one failure, and the remaining files still run.
    if (!in) {
      std::cerr << argv[i] << ": cannot open\n";
      ++failed;
      continue;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
      ++lineNo;
      // Blank lines are skipped but already counted, so the reported number matches the file; the
      // \r covers CRLF line ends.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      std::string name = std::string(argv[i]) + ":" + std::to_string(lineNo);
      std::string problem;
      // Bad JSON, a missing key or a wrong type throws and fails this case alone.
      try {
        json c = json::parse(line);
        if (c.contains("name")) name += " " + c.at("name").get<std::string>();
        problem = RunCase(c);
      } catch (const std::exception& e) {
        problem = std::string("bad case: ") + e.what();
      }
      if (problem.empty()) {
        ++passed;
      } else {
        ++failed;
        std::cout << "FAIL " << name << "\n  " << problem << "\n";
      }
    }
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  // 1 means a failed case or an unopened file, 2 a usage error.
  return failed ? 1 : 0;
}
