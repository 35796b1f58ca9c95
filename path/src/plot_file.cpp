#include "path/plot_file.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/fixed_field.h"
#include "platform/text_file.h"
#include "platform/word_reader.h"
#include "plot_file_records.h"

namespace {

// No line of the path file comes near this length.
constexpr size_t kMaxLineBytes = 65536;

// A name that fits TPlot::FileName; false for none or one too long.
bool UsableFileName(const char* fileName) {
  return fileName != nullptr && std::strlen(fileName) < sizeof(TPlot::FileName);
}

// Moves what a read gave into path without allocating, so that it cannot fail half-way.
void TakeReadPlot(TPlot& path, TPlot& read) {
  path.Clear();
  path.Mode = read.Mode;
  path.AraR = read.AraR;
  path.Points.Swap(read.Points);
  path.Path.Lines.Swap(read.Path.Lines);
}

}  // namespace

int WritePlotFile(TPlot& path, const char* fileName, std::string* reason) {
  if (!UsableFileName(fileName)) {
    return 0;
  }
  CopyField(path.FileName, fileName);
  TextFileWriter out;
  if (fileName[0] == '\0' || !out.Open(fileName)) {
    return 0;
  }
  out.WriteLine(PlotFileMagic);
  if (!WritePlotData(path, out, reason)) {
    out.Abandon();
    return 0;
  }
  return out.Commit() ? 1 : 0;
}

int ReadPlotFile(TPlot& path, const char* fileName, std::string* reason, size_t budget) {
  if (!UsableFileName(fileName)) {
    return 0;
  }
  CopyField(path.FileName, fileName);
  WordReader in(kMaxLineBytes);
  std::string_view magic;
  if (!in.Open(fileName) || !in.Word(magic) || magic != PlotFileMagic) {
    return 0;
  }
  // Read aside, so that a refused file, or one that runs out of memory, leaves the path as it was.
  TPlot read;
  read.Clear();
  read.AraR = path.AraR;
  if (ReadPlotData(read, in, budget, reason) == 0) {
    return 0;
  }
  TakeReadPlot(path, read);
  return 1;
}
