// Pieces of release-2000 DXF files for the tests: block records, blocks owned by them, owned
// entities, layouts; model space "1F", paper spaces "2F" and "3F", an ordinary block "Part".
#pragma once

#include <string>

#include "dxf_test_util.h"

namespace r2000 {

// Builds one BLOCK_RECORD table entry. Its 330 owner "1" is the handle that kRecords gives the
// BLOCK_RECORD table. Blocks, entities and layouts name this entry by the handle passed here.
inline std::string BlockRecord(const char* handle, const std::string& name) {
  return DxfPairs({{0, "BLOCK_RECORD"},
                   {5, handle},
                   {330, "1"},
                   {100, "AcDbSymbolTableRecord"},
                   {100, "AcDbBlockTableRecord"},
                   {2, name}});
}

// Writes a BLOCK…ENDBLK pair around the given entity text. Both ends are owned (330) by the record
// handle, so the reader can tie the definition to its block record. The name goes out twice, as
// groups 2 and 3, and the base point is the origin.
inline std::string Block(const char* record, const std::string& name,
                         const std::string& entities = "") {
  return DxfPairs({{0, "BLOCK"},
                   {5, "A0"},
                   {330, record},
                   {100, "AcDbEntity"},
                   {8, "0"},
                   {100, "AcDbBlockBegin"},
                   {2, name},
                   {70, "0"},
                   {10, "0"},
                   {20, "0"},
                   {30, "0"},
                   {3, name}}) +
         entities + DxfPairs({{0, "ENDBLK"}, {5, "A1"}, {330, record}, {8, "0"}});
}

// An empty owner string leaves out the 330 pair, as files without owners have it. The line is
// vertical from (x, 0) to (x, 10); Line("4F", "1") runs from (1, 0) to (1, 10).
inline std::string Line(const char* owner, const char* x) {
  std::string pairs = DxfPairs({{0, "LINE"}, {5, "B0"}});
  if (*owner != '\0') {
    pairs += DxfPairs({{330, owner}});
  }
  return pairs + DxfPairs({{8, "0"}, {10, x}, {20, "0"}, {11, x}, {21, "10"}});
}

// Unlike Line, Text always writes the 330 pair. The text sits at (20, 15) with height 5.
inline std::string Text(const char* owner, const char* text) {
  return DxfPairs(
      {{0, "TEXT"}, {330, owner}, {8, "0"}, {10, "20"}, {20, "15"}, {40, "5"}, {1, text}});
}

// The last 330 pair names the block record the layout belongs to. Groups 11 and 21 give the upper
// corner of the limits, which start at (0, 0).
inline std::string Layout(const std::string& name, const char* record, const char* maxX = "420",
                          const char* maxY = "297") {
  return DxfPairs({{0, "LAYOUT"},
                   {5, "C0"},
                   {330, "D"},
                   {100, "AcDbPlotSettings"},
                   {1, ""},
                   {100, "AcDbLayout"},
                   {1, name},
                   {70, "1"},
                   {71, "1"},
                   {10, "0"},
                   {20, "0"},
                   {11, maxX},
                   {21, maxY},
                   {12, "0"},
                   {22, "0"},
                   {32, "0"},
                   {146, "0"},
                   {330, record}});
}

// Any content goes between SECTION and ENDSEC as it stands, including an empty string.
inline std::string Section(const char* name, const std::string& content) {
  return DxfPairs({{0, "SECTION"}, {2, name}}) + content + DxfPairs({{0, "ENDSEC"}});
}

// Holds the TABLES section with the four block records, each owned by the table's handle "1".
inline const std::string kRecords =
    Section("TABLES", DxfPairs({{0, "TABLE"}, {2, "BLOCK_RECORD"}, {5, "1"}, {70, "3"}}) +
                          BlockRecord("1F", "*Model_Space") + BlockRecord("2F", "*Paper_Space") +
                          BlockRecord("3F", "*Paper_Space0") + BlockRecord("4F", "Part") +
                          DxfPairs({{0, "ENDTAB"}}));

// Defines the block "Part", owned by record 4F, holding one line at x = 1.
inline const std::string kPart = Block("4F", "Part", Line("4F", "1"));

// Places "Part" at (100, 0) in the model space 1F.
inline const std::string kInsert = DxfPairs(
    {{0, "INSERT"}, {5, "E0"}, {330, "1F"}, {8, "0"}, {2, "Part"}, {10, "100"}, {20, "0"}});

// The sections come in a fixed order: records, blocks, entities, then OBJECTS only when objects is
// non-empty, and EOF. No HEADER section is written.
inline std::string File(const std::string& blocks, const std::string& entities,
                        const std::string& objects = "") {
  return kRecords + Section("BLOCKS", blocks) + Section("ENTITIES", entities) +
         (objects.empty() ? "" : Section("OBJECTS", objects)) + DxfPairs({{0, "EOF"}});
}

}  // namespace r2000
