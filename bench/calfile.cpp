// Timings of the drawing data file: saving and loading a 100,000-entity drawing, beside counting
// the lines of the same file as `wc -l` does.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/cal_tokens.h"
#include "document/calfile.h"
#include "drawings/big_drawings.h"
#include "import/load_drawing.h"

namespace {

constexpr int kEntities = 100000;

// The drawing saved once into a temporary folder.
class SavedDrawing {
 public:
  SavedDrawing() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/bench-cal-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("bench-cal: no temporary folder");
      std::exit(1);
    }
    FolderPath = pattern;
    DrawingPath = FolderPath + "/drawing.cal";
    BuildMixedDrawing(Drawing, kEntities);
    SaveCalFile(&Drawing, DrawingPath.c_str());
    FileBytes = static_cast<int64_t>(std::filesystem::file_size(DrawingPath));
  }
  ~SavedDrawing() {
    std::error_code ignored;
    std::filesystem::remove_all(FolderPath, ignored);
  }
  TCal& Doc() { return Drawing; }
  const std::string& Path() const { return DrawingPath; }
  std::string Folder() const { return FolderPath; }
  int64_t Bytes() const { return FileBytes; }

 private:
  std::string FolderPath;
  std::string DrawingPath;
  TCal Drawing;
  int64_t FileBytes = 0;
};

SavedDrawing& Drawing() {
  static SavedDrawing drawing;
  return drawing;
}

void BM_SaveCalFile(benchmark::State& state) {
  SavedDrawing& drawing = Drawing();
  std::string path = drawing.Folder() + "/save.cal";
  for (auto _ : state) {
    benchmark::DoNotOptimize(SaveCalFile(&drawing.Doc(), path.c_str()));
  }
  state.SetBytesProcessed(state.iterations() * drawing.Bytes());
}
BENCHMARK(BM_SaveCalFile)->Unit(benchmark::kMillisecond);

// The reader alone, into an empty document.
void BM_ReadCalRecords(benchmark::State& state) {
  SavedDrawing& drawing = Drawing();
  for (auto _ : state) {
    TCal doc;
    TextFileReader file;
    file.Open(drawing.Path());
    CalTokens tokens(file);
    std::string_view word;
    tokens.Word(word);
    benchmark::DoNotOptimize(ReadCalRecords(&doc, tokens, CalFileVersion(word), true));
  }
  state.SetBytesProcessed(state.iterations() * drawing.Bytes());
}
BENCHMARK(BM_ReadCalRecords)->Unit(benchmark::kMillisecond);

// Opening the file as the workbench does: the reading and the take-over of the new document.
void BM_LoadDrawing(benchmark::State& state) {
  SavedDrawing& drawing = Drawing();
  TCal doc;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadDrawing(&doc, drawing.Path().c_str(), true));
  }
  state.SetBytesProcessed(state.iterations() * drawing.Bytes());
}
BENCHMARK(BM_LoadDrawing)->Unit(benchmark::kMillisecond);

// What `wc -l` does with the same file: read it in large blocks and count the line ends.
void BM_CountLines(benchmark::State& state) {
  SavedDrawing& drawing = Drawing();
  static char block[1 << 16];
  for (auto _ : state) {
    int fd = open(drawing.Path().c_str(), O_RDONLY);
    int64_t lines = 0;
    for (ssize_t got; (got = read(fd, block, sizeof block)) > 0;) {
      lines += std::count(block, block + got, '\n');
    }
    close(fd);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * drawing.Bytes());
}
BENCHMARK(BM_CountLines)->Unit(benchmark::kMillisecond);

}  // namespace
