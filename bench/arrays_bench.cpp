// Saving and loading must stay linear in the array's size: the stored form is written and read in
// one pass, and the database step adds a constant number of statements, also at the eviction limit.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "arrays/array_database.h"
#include "arrays/array_store.h"
#include "arrays/stored_form.h"
#include "test_folders.h"

namespace {

// A database of its own in a fresh folder, for one benchmark.
class ScratchDatabase {
 public:
  explicit ScratchDatabase(const std::string& tag) : home(vx::test::FreshFolder(tag)) { database.Open(home); }
  ~ScratchDatabase() {
    database.Close();
    std::filesystem::remove_all(home);
  }
  CArrayDatabase database;

 private:
  std::filesystem::path home;
};

VornArrayPtr MakeArray(int64_t rows, int64_t cells) {
  auto a = std::make_shared<CVornArray>();
  a->dimension = cells == 0 ? L"oneDim" : L"twoDim";
  for (int64_t i = 0; i < rows; ++i) {
    std::wstring text = L"item number " + std::to_wstring(i) + L" \u00e9";
    if (cells == 0) {
      a->items.push_back(text);
    } else {
      a->rows.push_back(std::vector<std::wstring>(static_cast<size_t>(cells), text));
    }
  }
  return a;
}

void SetCounters(benchmark::State& state, const CVornArray& a) {
  state.SetItemsProcessed(state.iterations() * state.range(0) * std::max<int64_t>(1, state.range(1)));
  state.counters["bytes"] = static_cast<double>(WriteStoredForm(a).size());
}

void BM_WriteStoredForm(benchmark::State& state) {
  auto a = MakeArray(state.range(0), state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(WriteStoredForm(*a));
  SetCounters(state, *a);
}

void BM_ReadStoredForm(benchmark::State& state) {
  const std::string bytes = WriteStoredForm(*MakeArray(state.range(0), state.range(1)));
  for (auto _ : state) {
    CVornArray a;
    benchmark::DoNotOptimize(ReadStoredForm(bytes, a));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * std::max<int64_t>(1, state.range(1)));
}

void BM_DbSaveArray(benchmark::State& state) {
  ScratchDatabase scratch("save");
  auto a = MakeArray(state.range(0), state.range(1));
  for (auto _ : state) scratch.database.DbSaveArray(L"bench", a);
  SetCounters(state, *a);
}

// The part of a save that holds the database: the transaction, with the stored form made before.
void BM_DbSaveStoredForm(benchmark::State& state) {
  ScratchDatabase scratch("transaction");
  const std::string bytes = WriteStoredForm(*MakeArray(state.range(0), state.range(1)));
  for (auto _ : state) scratch.database.DbSaveStoredForm(L"bench", bytes);
  state.SetItemsProcessed(state.iterations() * state.range(0) * std::max<int64_t>(1, state.range(1)));
}

// A command's save as the user waits for it: from SaveArray until the row is committed.
void BM_StoreSaveArray(benchmark::State& state) {
  const std::filesystem::path home = vx::test::FreshFolder("store");
  {
    CArrayStore store(home);
    auto a = MakeArray(state.range(0), state.range(1));
    for (auto _ : state) {
      store.SaveArray(L"bench", a);
      store.WaitForSaves();
    }
    SetCounters(state, *a);
  }
  std::filesystem::remove_all(home);
}

void BM_DbLoadArray(benchmark::State& state) {
  ScratchDatabase scratch("load");
  auto a = MakeArray(state.range(0), state.range(1));
  scratch.database.DbSaveArray(L"bench", a);
  for (auto _ : state) {
    auto loaded = std::make_shared<CVornArray>();
    scratch.database.DbLoadArray(L"bench", loaded);
  }
  SetCounters(state, *a);
}

// A command's use of an array the cache holds: range 0 = 0, cached by hand, which is not compared
// with the file (what every cache hit cost before the file was shared); 1, saved and written,
// which is compared with the row the file holds under its name, in case another running copy of
// the program has saved it since.
void BM_StoreFindCached(benchmark::State& state) {
  const std::filesystem::path home = vx::test::FreshFolder("cached");
  {
    CArrayStore store(home);
    auto a = MakeArray(1000, 0);
    if (state.range(0) == 0) {
      store.CacheArray(L"bench", a);
    } else {
      store.SaveArray(L"bench", a);
      store.WaitForSaves();
    }
    for (auto _ : state) {
      VornArrayPtr found;
      benchmark::DoNotOptimize(store.FindArray(L"bench", found));
    }
  }
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_StoreFindCached)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Sizes from 1,000 to 100,000 items (range 1 = 0) and rows of 5 cells (range 1 = 5).
void Sizes(benchmark::internal::Benchmark* b) {
  for (int64_t cells : {0, 5}) {
    for (int64_t rows : {1000, 10000, 100000}) b->Args({rows, cells});
  }
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_WriteStoredForm)->Apply(Sizes);
BENCHMARK(BM_ReadStoredForm)->Apply(Sizes);
BENCHMARK(BM_DbSaveArray)->Apply(Sizes);
BENCHMARK(BM_DbSaveStoredForm)->Apply(Sizes);
BENCHMARK(BM_StoreSaveArray)->Apply(Sizes);
BENCHMARK(BM_DbLoadArray)->Apply(Sizes);

// With 1001 evictable arrays stored, every save of a new name evicts the least recently used one.
void BM_DbSaveArrayAtTheEvictionLimit(benchmark::State& state) {
  ScratchDatabase scratch("limit");
  auto a = MakeArray(10, 0);
  for (int i = 0; i < 1001; ++i) scratch.database.DbSaveArray(L"fill" + std::to_wstring(i), a);
  int next = 0;
  for (auto _ : state) scratch.database.DbSaveArray(L"new" + std::to_wstring(next++), a);
  state.counters["stored"] = scratch.database.db.QueryInteger(L"SELECT COUNT(*) FROM VORN_ARRAY");
}
BENCHMARK(BM_DbSaveArrayAtTheEvictionLimit)->Unit(benchmark::kMillisecond);

}  // namespace
