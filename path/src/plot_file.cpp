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

}  // namespace

int WritePlotFile(TPlot& path, const char* fileName) {
  if (!UsableFileName(fileName)) {
    return 0;
  }
  CopyField(path.FileName, fileName);
  TextFileWriter out;
  if (fileName[0] == '\0' || !out.Open(fileName)) {
    return 0;
  }
  out.WriteLine(PlotFileMagic);
  WritePlotData(path, out);
  return out.Commit() ? 1 : 0;
}

int ReadPlotFile(TPlot& path, const char* fileName) {
  if (!UsableFileName(fileName)) {
    return 0;
  }
  CopyField(path.FileName, fileName);
  WordReader in(kMaxLineBytes);
  std::string_view magic;
  if (!in.Open(fileName) || !in.Word(magic) || magic != PlotFileMagic) {
    return 0;
  }
  path.Clear();
  return ReadPlotData(path, in);
}
