// Test programs must never open the user's own database. The global database opens during static
// initialisation, so before it does, the data home is pointed at a private folder of the process,
// which goes again at exit (after the database has closed).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class TestDataHome {
 public:
  TestDataHome() {
    namespace fs = std::filesystem;
    std::error_code error;
    const char* base = std::getenv("VX_TEST_TMP");
    fs::path root = fs::absolute(base ? fs::path(base) : fs::temp_directory_path(error), error);
    fs::create_directories(root, error);
    std::string name = (root / "vx-data-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr || ::setenv("XDG_DATA_HOME", name.c_str(), 1) != 0) {
      std::fprintf(stderr, "cannot make a private data folder under %s\n", root.c_str());
      std::abort();
    }
    folder = name;
  }
  ~TestDataHome() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

 private:
  std::filesystem::path folder;
};

// Runs before every constructor of default priority, the global database's included.
__attribute__((init_priority(101))) TestDataHome testDataHome;

}  // namespace
