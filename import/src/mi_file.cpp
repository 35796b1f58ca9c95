// Top-level read of ".mi" files.
#include "import/mi_file.h"

int ReadMiFile(TMIFile* reader, const char* path) {
  if (reader == nullptr || reader->Cal == nullptr) {
    return 0;
  }
  if (path != nullptr && path[0] != '\0') {
    reader->Path = path;
  }
  if (reader->Path.empty() || !reader->File.Open(reader->Path)) {
    return 0;
  }
  reader->File.Close();
  return 1;
}
