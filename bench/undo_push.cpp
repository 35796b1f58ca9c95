// Timings of an undoable action's push of the undo history on a 100,000-entity drawing, as the
// click that makes the change waits for it, beside the same push with the crash backup written
// on the spot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app_ui/data_module.h"
#include "bench_drawings.h"
#include "document/calfile.h"
#include "qt_bench.h"

namespace {

constexpr int kEntities = 100000;

// A fresh current folder for the crash backup, removed with what is left in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "undo-push-XXXXXX").string();
    Folder = mkdtemp(pattern.data());
    std::filesystem::current_path(Folder);
  }
  ~ScratchFolder() {
    std::filesystem::current_path(Previous);
    std::filesystem::remove_all(Folder);
  }

 private:
  std::filesystem::path Previous = std::filesystem::current_path();
  std::filesystem::path Folder;
};

// A data module holding the drawing, its history full, as in a long session: every push shifts
// the snapshots down one slot.
std::unique_ptr<TDataModule1> ModuleWithFullHistory() {
  auto module = std::make_unique<TDataModule1>();
  module->NowCal->Assign(*PartsDrawing(kEntities));
  for (int i = 0; i < TCalHistory::kUsedSlots; ++i) {
    module->PushCalHistory();
  }
  module->Backup.Wait();
  return module;
}

// Clicks one after the other: the backup of an earlier click may still be written meanwhile.
void BM_PushCalHistory(benchmark::State& state) {
  ScratchFolder folder;
  std::unique_ptr<TDataModule1> module = ModuleWithFullHistory();
  for (auto _ : state) {
    module->PushCalHistory();
  }
  module.reset();
}
BENCHMARK(BM_PushCalHistory)->Unit(benchmark::kMillisecond);

// Clicks far enough apart for each backup to be written before the next.
void BM_PushCalHistoryBackupWritten(benchmark::State& state) {
  ScratchFolder folder;
  std::unique_ptr<TDataModule1> module = ModuleWithFullHistory();
  for (auto _ : state) {
    module->PushCalHistory();
    state.PauseTiming();
    module->Backup.Wait();
    state.ResumeTiming();
  }
  module.reset();
}
BENCHMARK(BM_PushCalHistoryBackupWritten)->Unit(benchmark::kMillisecond);

// For comparison: the snapshot and the backup written on the spot, before the click returns.
void BM_PushWithBackupOnTheSpot(benchmark::State& state) {
  ScratchFolder folder;
  std::unique_ptr<TDataModule1> module = ModuleWithFullHistory();
  for (auto _ : state) {
    module->History.Push(*module->NowCal);
    SaveCalFile(module->NowCal, kCrashBackupName);
  }
  module.reset();
}
BENCHMARK(BM_PushWithBackupOnTheSpot)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunQtBenchmarks(argc, argv);
}
