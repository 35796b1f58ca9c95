// libFuzzer target: any bytes as a DXF file, read into a document with every option and a view.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "import/dxf_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/fuzz_dxf_" + std::to_string(getpid()) + ".dxf";
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return 0;
  }
  fwrite(data, 1, size, file);
  fclose(file);
  TCal doc;
  doc.ViewPixelWidth = 640;
  doc.ViewPixelHeight = 480;
  TDxfFile reader;
  reader.Target = &doc;
  reader.Option = 7;
  reader.PaperLoad = 1;
  reader.AllBlocks = 1;
  // Small enough that inputs which multiply block copies stay fast.
  reader.CopyBudget = size_t{16} << 20;
  ReadDxf(&reader, path.c_str());
  return 0;
}
