// libFuzzer target: any bytes as a ".mi" file, read and built into a document.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "import/mi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/fuzz_mi_" + std::to_string(getpid()) + ".mi";
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return 0;
  }
  fwrite(data, 1, size, file);
  fclose(file);
  TCal cal;
  TMIFile reader;
  reader.Cal = &cal;
  reader.Option = size % 2;
  ReadMiFile(&reader, path.c_str());
  return 0;
}
