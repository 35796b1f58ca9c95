// ReadDxf: the main reading loop.
#include "import/dxf_file.h"

int ReadDxf(TDxfFile* reader, const char* path) {
  if (reader == nullptr || reader->Target == nullptr || path == nullptr || *path == '\0') {
    return 0;
  }
  reader->Path = path;
  if (!reader->File.Open(reader->Path)) {
    return 0;
  }
  reader->File.Close();
  return 1;
}
