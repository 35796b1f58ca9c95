// Reading a DXF drawing of 100,000 LINE entities (about 16 MB), beside counting its lines.
// The file stays in the temporary folder as bench_dxf_lines.dxf so that other tools (wc -l) can
// be timed on the same bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "document/document.h"
#include "import/dxf_file.h"
#include "platform/number_text.h"

namespace {

constexpr int kLines = 100000;

// LINE entities as a release 2000 writer puts them: handle, owner, subclasses, layer, 3D ends.
std::string WriteDrawing() {
  std::string path = (std::filesystem::temp_directory_path() / "bench_dxf_lines.dxf").string();
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return "";
  }
  fputs("  0\nSECTION\n  2\nENTITIES\n", file);
  for (int i = 0; i < kLines; ++i) {
    double x = (i % 1000) * 123.456789;
    double y = (i / 1000) * 234.567891;
    std::string entity = FormatText(
        "  0\nLINE\n  5\n%X\n330\n1F\n100\nAcDbEntity\n  8\nOUTLINE\n100\nAcDbLine\n"
        " 10\n%.7f\n 20\n%.7f\n 30\n0.0\n 11\n%.7f\n 21\n%.7f\n 31\n0.0\n",
        0x100 + i, x, y, x + 10.5, y + 7.25);
    fputs(entity.c_str(), file);
  }
  fputs("  0\nENDSEC\n  0\nEOF\n", file);
  return fclose(file) == 0 ? path : "";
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
