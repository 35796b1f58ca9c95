// open_drawing: opens one drawing with the workbench's loader and exits, so that opening can be
// timed as a whole process. With --memory it prints the resident memory before and after the
// loading and at its peak. With --make-cal or --make-dxf it writes the large test drawings.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "document/calfile.h"
#include "drawings/big_drawings.h"
#include "import/load_drawing.h"
#include "platform/memory_reuse.h"

namespace {

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 when it cannot be read.
long StatusKib(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = -1;
  while (status >> key) {
    if (key == std::string(field) + ":") {
      status >> value;
      return value;
    }
    status.ignore(1 << 16, '\n');
  }
  return -1;
}

int Usage() {
  std::fputs(
      "usage: open_drawing [--memory] DRAWING\n"
      "       open_drawing --make-cal FILE N   (a data file of N mixed entities)\n"
      "       open_drawing --make-dxf FILE N   (a DXF file of N lines)\n",
      stderr);
  return 2;
}

int Make(const char* kind, const char* path, const char* count) {
  const int n = std::atoi(count);
  if (n <= 0) {
    return Usage();
  }
  if (std::strcmp(kind, "--make-dxf") == 0) {
    return WriteDxfLines(path, n) ? 0 : 1;
  }
  if (std::strcmp(kind, "--make-cal") != 0) {
    return Usage();
  }
  TCal doc;
  BuildMixedDrawing(doc, n);
  return SaveCalFile(&doc, path) ? 0 : 1;
}

// Loads the drawing as the workbench opens one: replace mode, import options 0.
int Open(const char* path, bool memory) {
  const long before = memory ? StatusKib("VmRSS") : 0;
  TCal doc;
  doc.OpenFlag = 0;
  if (!LoadDrawing(&doc, path, true)) {
    std::fprintf(stderr, "open_drawing: cannot open %s\n", path);
    return 1;
  }
  if (memory) {
    malloc_trim(0);
    const long after = StatusKib("VmRSS");
    const long peak = StatusKib("VmHWM");
    std::printf(
        "entities: %d points, %d circles, %d lines, %d texts, %d measures\n"
        "resident KiB: before %ld, after %ld, peak %ld; peak over the drawing: %.2f\n",
        doc.Points.Count, doc.Circles.Count, doc.Lines.Count, doc.Texts.Count, doc.Measures.Count,
        before, after, peak, after > before ? double(peak - before) / double(after - before) : 0.0);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  KeepFreedMemory();
  if (argc == 4 && std::strncmp(argv[1], "--make-", 7) == 0) {
    return Make(argv[1], argv[2], argv[3]);
  }
  if (argc == 3 && std::strcmp(argv[1], "--memory") == 0) {
    return Open(argv[2], true);
  }
  if (argc == 2 && argv[1][0] != '-') {
    return Open(argv[1], false);
  }
  return Usage();
}
