// Helpers of the DXF reader tests: DXF text typed as pairs, written to a file and read.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "document/document.h"
#include "import/dxf_file.h"
#include "test_support/file_bytes.h"
#include "test_support/temp_folder.h"

// A DXF text made of pairs, the group codes right-aligned in three columns as writers do.
inline std::string DxfPairs(std::initializer_list<std::pair<int, std::string>> pairs,
                            const char* lineEnd = "\n") {
  std::string text;
  for (const auto& [code, value] : pairs) {
    std::string number = std::to_string(code);
    text += std::string(number.size() < 3 ? 3 - number.size() : 0, ' ') + number + lineEnd;
    text += value + lineEnd;
  }
  return text;
}

// A file in a fresh temporary folder, removed with the object.
class DxfTempFile {
 public:
  explicit DxfTempFile(const std::string& content) : FilePath(Folder.File("drawing.dxf")) {
    WriteBytes(FilePath, content);
  }
  const std::string& Path() const { return FilePath; }

 private:
  TempFolder Folder;
  std::string FilePath;
};

// Reads the DXF file into doc with the reader's options; returns ReadDxf's result.
inline int ReadDxfPath(TCal& doc, const std::string& path, int option = 0,
                       TDxfFile* reader = nullptr) {
  TDxfFile own;
  TDxfFile& used = reader != nullptr ? *reader : own;
  used.Target = &doc;
  used.Option = option;
  return ReadDxf(&used, path.c_str());
}

// Reads content as a DXF file into doc with the reader's options; returns ReadDxf's result.
inline int ReadDxfString(TCal& doc, const std::string& content, int option = 0,
                         TDxfFile* reader = nullptr) {
  DxfTempFile file(content);
  return ReadDxfPath(doc, file.Path(), option, reader);
}

// The ENTITIES section around entity pairs.
inline std::string DxfEntities(const std::string& entities) {
  return DxfPairs({{0, "SECTION"}, {2, "ENTITIES"}}) + entities +
         DxfPairs({{0, "ENDSEC"}, {0, "EOF"}});
}

// A LINE on layer "0".
inline std::string DxfLine(const char* x1, const char* y1, const char* x2, const char* y2) {
  return DxfPairs({{0, "LINE"}, {8, "0"}, {10, x1}, {20, y1}, {11, x2}, {21, y2}});
}

// A BLOCKS section around block definitions, then the ENTITIES section around entity pairs.
inline std::string DxfDrawing(const std::string& blocks, const std::string& entities) {
  return DxfPairs({{0, "SECTION"}, {2, "BLOCKS"}}) + blocks + DxfPairs({{0, "ENDSEC"}}) +
         DxfEntities(entities);
}
