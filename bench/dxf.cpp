// Reading a DXF drawing of 100,000 LINE entities (about 16 MB), beside counting its lines.
// The file stays in the temporary folder as bench_dxf_lines.dxf so that other tools (wc -l) can
// be timed on the same bytes. Reading drawings of 10,000 to 100,000 circles with the document's
// default import option, which registers each centre as a document point, and without it; lines
// placed by nested blocks beside the same lines written plain; long MTEXTs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "document/document.h"
#include "document/group_size.h"
#include "drawings/big_drawings.h"
#include "import/dxf_file.h"
#include "import/load_drawing.h"
#include "platform/number_text.h"

namespace {

constexpr int kLines = 100000;

// The drawing that write(file) writes, under name in the temporary folder: written to a file of
// this process and renamed into place, so that benchmarks run at once never read a drawing that
// another is still writing. The path, or empty when it cannot be written.
template <typename Write>
std::string WriteTempDrawing(const std::string& name, Write write) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  std::filesystem::path own = path;
  own += FormatText(".%d.part", static_cast<int>(getpid()));
  FILE* file = fopen(own.c_str(), "wb");
  if (file == nullptr) {
    return "";
  }
  write(file);
  const bool closed = fclose(file) == 0;
  std::error_code error;
  if (closed) {
    std::filesystem::rename(own, path, error);
  }
  if (!closed || error) {
    std::filesystem::remove(own, error);
    return "";
  }
  return path.string();
}

// An ENTITIES section of n entities, entity(i) giving the pairs of the i-th, written to name in
// the temporary folder; the path, or empty when it cannot be written.
template <typename Entity>
std::string WriteEntities(const std::string& name, int n, Entity entity) {
  return WriteTempDrawing(name, [&](FILE* file) {
    fputs("  0\nSECTION\n  2\nENTITIES\n", file);
    for (int i = 0; i < n; ++i) {
      fputs(entity(i).c_str(), file);
    }
    fputs("  0\nENDSEC\n  0\nEOF\n", file);
  });
}

// The drawing write(key) writes, written once for each key; empty when it cannot be written.
const std::string& WrittenOnce(std::map<int, std::string>& paths, int key,
                               std::string (*write)(int)) {
  auto found = paths.find(key);
  if (found == paths.end()) {
    found = paths.emplace(key, write(key)).first;
  }
  return found->second;
}

std::string WriteDrawing() {
  return WriteEntities("bench_dxf_lines.dxf", kLines, DxfLineEntity);
}

const std::string& DrawingPath() {
  static const std::string path = WriteDrawing();
  return path;
}

void BM_ReadDxfLines(benchmark::State& state) {
  const std::string& path = DrawingPath();
  if (path.empty()) {
    state.SkipWithError("cannot write the drawing");
    return;
  }
  for (auto _ : state) {
    TCal doc;
    doc.OpenFlag = 0;
    TDxfFile reader;
    reader.Target = &doc;
    reader.Option = doc.OpenFlag;
    benchmark::DoNotOptimize(ReadDxf(&reader, path.c_str()));
    if (doc.Lines.Count != kLines) {
      state.SkipWithError("lines missing");
    }
  }
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}
BENCHMARK(BM_ReadDxfLines)->Unit(benchmark::kMillisecond);

// n CIRCLE entities on a grid of distinct centres.
std::string WriteCircles(int n) {
  return WriteEntities(FormatText("bench_dxf_circles_%d.dxf", n), n, [](int i) {
    return FormatText("  0\nCIRCLE\n  8\nHOLES\n 10\n%.3f\n 20\n%.3f\n 40\n2.5\n",
                      (i % 1000) * 12.5, (i / 1000) * 12.5);
  });
}

// Arguments: the number of circles, and the import option (1, the document's default: centres
// registered as points; 0: none). Each size runs with and without points one after the other,
// so that both meet the process's memory in the same state.
void BM_ReadDxfCirclePoints(benchmark::State& state) {
  static std::map<int, std::string> paths;
  const int n = static_cast<int>(state.range(0));
  const int option = static_cast<int>(state.range(1));
  const std::string& path = WrittenOnce(paths, n, WriteCircles);
  if (path.empty()) {
    state.SkipWithError("cannot write the drawing");
    return;
  }
  for (auto _ : state) {
    TCal doc;
    TDxfFile reader;
    reader.Target = &doc;
    reader.Option = option;
    benchmark::DoNotOptimize(ReadDxf(&reader, path.c_str()));
    if (doc.Points.Count != (option != 0 ? n : 0)) {
      state.SkipWithError("points missing");
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ReadDxfCirclePoints)
    ->ArgNames({"circles", "option"})
    ->Apply([](benchmark::internal::Benchmark* bench) {
      for (int n : {10000, 30000, 100000}) {
        bench->Args({n, 1})->Args({n, 0});
      }
    })
    ->Unit(benchmark::kMillisecond);

// Blocks nested levels deep, ten INSERTs a level, one line in the innermost: 10^levels lines.
std::string WriteNestedBlocks(int levels) {
  return WriteTempDrawing(FormatText("bench_dxf_nested_%d.dxf", levels), [levels](FILE* file) {
    auto tenInserts = [file](int level) {
      for (int i = 0; i < 10; ++i) {
        fputs(FormatText("  0\nINSERT\n  8\n0\n  2\nL%d\n 10\n%d\n 20\n0\n", level, i).c_str(),
              file);
      }
    };
    fputs("  0\nSECTION\n  2\nBLOCKS\n", file);
    for (int level = 0; level < levels; ++level) {
      fputs(FormatText("  0\nBLOCK\n  2\nL%d\n 10\n0\n 20\n0\n", level).c_str(), file);
      if (level == 0) {
        fputs("  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n", file);
      } else {
        tenInserts(level - 1);
      }
      fputs("  0\nENDBLK\n", file);
    }
    fputs("  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n", file);
    tenInserts(levels - 1);
    fputs("  0\nENDSEC\n  0\nEOF\n", file);
  });
}

// Loading the nested blocks of 5 levels (100,000 lines, read whole) and of 8 levels (10^8
// lines, cut at the copy budget): the lines and the elements left out, and the storage the
// drawing takes.
void BM_LoadDxfNestedBlocks(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  const std::string path = WriteNestedBlocks(levels);
  if (path.empty()) {
    state.SkipWithError("cannot write the drawing");
    return;
  }
  DrawingLoadNotes notes;
  size_t bytes = 0;
  for (auto _ : state) {
    TCal doc;
    benchmark::DoNotOptimize(LoadDrawing(&doc, path.c_str(), true, &notes));
    bytes = GroupCopyBytes(doc);
  }
  state.counters["left_out"] = static_cast<double>(notes.ElementsLeftOut);
  state.counters["drawing_MB"] = static_cast<double>(bytes >> 20);
}

// The lines of the nested blocks of levels levels as plain LINE entities where the blocks place
// them: the i-th line starts at the sum of the decimal digits of i.
int PlacedLineCount(int levels) {
  int lines = 1;
  for (int level = 0; level < levels; ++level) {
    lines *= 10;
  }
  return lines;
}

std::string WritePlacedLines(int levels) {
  const std::string name = FormatText("bench_dxf_placed_%d.dxf", levels);
  return WriteEntities(name, PlacedLineCount(levels), [](int i) {
    int x = 0;
    for (int digits = i; digits > 0; digits /= 10) {
      x += digits % 10;
    }
    return FormatText("  0\nLINE\n  8\n0\n 10\n%d\n 20\n0\n 11\n%d\n 21\n0\n", x, x + 1);
  });
}

// Loading the 100,000 lines of the five nested levels written plain, as BM_LoadDxfNestedBlocks
// loads the nested ones.
void BM_LoadDxfPlacedLines(benchmark::State& state) {
  static std::map<int, std::string> paths;
  const int levels = static_cast<int>(state.range(0));
  const std::string& path = WrittenOnce(paths, levels, WritePlacedLines);
  if (path.empty()) {
    state.SkipWithError("cannot write the drawing");
    return;
  }
  for (auto _ : state) {
    TCal doc;
    if (!LoadDrawing(&doc, path.c_str(), true) || doc.Lines.Count != PlacedLineCount(levels)) {
      state.SkipWithError("drawing not read");
    }
  }
}
// The plain lines next to the nested ones of the same count.
BENCHMARK(BM_LoadDxfNestedBlocks)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDxfPlacedLines)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDxfNestedBlocks)->Arg(8)->Unit(benchmark::kMillisecond);

// A release-2007 drawing (texts in UTF-8) of 10,000 lines and one MTEXT of about megabytes MB:
// none (kind 0), plain ASCII letters (1), or "é", which Shift_JIS lacks (2). The key is
// kind * 1000 + megabytes.
constexpr int kMTextLines = 10000;
constexpr size_t kMTextChunkBytes = 250;

std::string WriteMTextDrawing(int key) {
  const int kind = key / 1000;
  const size_t bytes = static_cast<size_t>(key % 1000) << 20;
  return WriteTempDrawing(FormatText("bench_dxf_mtext_%d.dxf", key), [kind, bytes](FILE* file) {
    fputs("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1021\n  0\nENDSEC\n", file);
    fputs("  0\nSECTION\n  2\nENTITIES\n", file);
    for (int i = 0; i < kMTextLines; ++i) {
      fputs(DxfLineEntity(i).c_str(), file);
    }
    if (kind != 0) {
      std::string chunk;
      while (chunk.size() < kMTextChunkBytes) {
        chunk += kind == 1 ? "e" : "é";
      }
      fputs("  0\nMTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n2.5\n", file);
      for (size_t written = 0; written < bytes; written += chunk.size()) {
        fprintf(file, "  3\n%s\n", chunk.c_str());
      }
      fprintf(file, "  1\n%s\n", chunk.c_str());
    }
    fputs("  0\nENDSEC\n  0\nEOF\n", file);
  });
}

// Opening the drawing as the workbench does; the MTEXT of plain letters opens no slower than the
// one of characters that are converted, and twice as long takes about twice as much.
void BM_LoadDxfMText(benchmark::State& state) {
  static std::map<int, std::string> paths;
  const int kind = static_cast<int>(state.range(0));
  const int megabytes = static_cast<int>(state.range(1));
  const std::string& path = WrittenOnce(paths, kind * 1000 + megabytes, WriteMTextDrawing);
  if (path.empty()) {
    state.SkipWithError("cannot write the drawing");
    return;
  }
  for (auto _ : state) {
    TCal doc;
    if (!LoadDrawing(&doc, path.c_str(), true) || doc.Texts.Count != (kind != 0 ? 1 : 0)) {
      state.SkipWithError("drawing not read");
    }
  }
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}
BENCHMARK(BM_LoadDxfMText)
    ->ArgNames({"mtext", "MB"})
    ->Args({0, 0})
    ->Args({1, 20})
    ->Args({2, 20})
    ->Args({1, 50})
    ->Args({2, 50})
    ->Unit(benchmark::kMillisecond);

// What wc -l does: read the bytes and count the line feeds.
void BM_CountLines(benchmark::State& state) {
  const std::string& path = DrawingPath();
  static char buffer[1 << 16];
  for (auto _ : state) {
    FILE* file = fopen(path.c_str(), "rb");
    long count = 0;
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) {
      for (const char* p = buffer; (p = static_cast<const char*>(memchr(p, '\n', buffer + n - p)));
           ++p) {
        ++count;
      }
    }
    fclose(file);
    benchmark::DoNotOptimize(count);
  }
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}
BENCHMARK(BM_CountLines)->Unit(benchmark::kMillisecond);

}  // namespace
