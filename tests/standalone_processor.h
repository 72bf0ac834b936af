#pragma once
// A processor with a store of its own, for tests and benchmarks that run commands: its database
// lives in a fresh folder that goes again with the processor.
#include <filesystem>

#include "arrays/array_store.h"
#include "arrays/command_processor.h"
#include "test_folders.h"

namespace vx::test {

// Built before the processor that is given it, destroyed after it.
class OwnStore {
 protected:
  OwnStore() : home(FreshFolder("store")), ownStore(home) {}
  ~OwnStore() {
    ownStore.Close();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }
  std::filesystem::path home;
  CArrayStore ownStore;
};

class StandaloneProcessor : private OwnStore, public CCommandProcessor {
 public:
  StandaloneProcessor() : CCommandProcessor(ownStore) {}
};

}  // namespace vx::test
