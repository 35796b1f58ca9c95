// The large drawings the benchmarks and the opening program are timed on.
#pragma once

#include <string>

#include "document/document.h"

// A drawing of n entities in a repeating mix of ten: three points, two circles (one an arc), two
// lines, an SLine, a text and a length dimension between two of the points; one layer.
void BuildMixedDrawing(TCal& doc, int n);

// The pairs of the i-th LINE entity as a release 2000 writer puts them (handle, owner,
// subclasses, layer, 3D ends), about 150 bytes; the lines lie on a grid of 1,000 columns.
std::string DxfLineEntity(int i);

// Writes a DXF file of an ENTITIES section of n such lines. False when it cannot be written.
bool WriteDxfLines(const std::string& path, int n);
