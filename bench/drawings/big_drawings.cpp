/*
 * Builds the large test inputs: an in-memory drawing of a repeating ten-entity mix, and a DXF text
 * file of LINE entities. BuildMixedDrawing adds entities straight to the document's arrays, naming
 * entity i "e<i>" so that later entities can name earlier ones. WriteDxfLines wraps the text of
 * DxfLineEntity for each index in a single ENTITIES section.
 */
#include "big_drawings.h"

#include <cstdio>

#include "platform/fixed_field.h"
#include "platform/number_text.h"

void BuildMixedDrawing(TCal& doc, int n) {
  for (int i = 0; i < n; ++i) {
    std::string name = FormatText("e%d", i);
    switch (i % 10) {
      case 0:
      case 1:
      case 2: {
        MPoint point;
        CopyField(point.Name, name);
        point.x = i * 0.125;
        point.y = -i * 0.5;
        doc.Points.Add(point);
        break;
      }
      case 3:
      case 4: {
        MCircle circle;
        CopyField(circle.Name, name);
        CircleFromXY(&circle, i, 3.25, 5, 1);
        // Only case 4 becomes an arc, running from the east point to the north point of its
        // radius-5 circle; for i=14 the centre is (14, 3.25) and the ends are (19, 3.25) and (14,
        // 8.25).
        if (i % 10 == 4) {
          SetCircleEnds(&circle, LPoint(i + 5, 3.25), LPoint(i, 8.25));
          SetCircleArc(&circle, 1);
        }
        doc.Circles.Add(circle);
        break;
      }
      case 5:
      case 6: {
        MLine line;
        CopyField(line.Name, name);
        LineFromPoints(&line, LPoint(0, 0), LPoint(i, 1.5), 1);
        line.Segment = 1;
        doc.Lines.Add(line);
        break;
      }
      case 7: {
        MSLine sline;
        CopyField(sline.Name, name);
        sline.Pe = LPoint(i, i);
        doc.SLines.Add(sline);
        break;
      }
      case 8: {
        MText text;
        CopyField(text.Name, name);
        CopyField(text.Text, "a text of some words");
        text.x = i;
        doc.Texts.Add(text);
        break;
      }
      default: {
        MMeasure measure;
        CopyField(measure.Name, name);
        // Nine and eight back land on cases 0 and 1 of the same ten, so both names are points; for
        // i=19 the names are e10 and e11.
        CopyField(measure.RefName1, FormatText("e%d", i - 9));
        CopyField(measure.RefName2, FormatText("e%d", i - 8));
        measure.TextOffset = LPoint(1, 5);
        doc.Measures.Add(measure);
        break;
      }
    }
  }
  doc.Layers.Add(TLayer());
}

std::string DxfLineEntity(int i) {
  // Columns step 123.456789 and rows 234.567891; for i=1234 this gives column 234 and row 1.
  double x = (i % 1000) * 123.456789;
  double y = (i / 1000) * 234.567891;
  return FormatText(
      "  0\nLINE\n  5\n%X\n330\n1F\n100\nAcDbEntity\n  8\nOUTLINE\n100\nAcDbLine\n"
      " 10\n%.7f\n 20\n%.7f\n 30\n0.0\n 11\n%.7f\n 21\n%.7f\n 31\n0.0\n",
      0x100 + i, x, y, x + 10.5, y + 7.25);
}

bool WriteDxfLines(const std::string& path, int n) {
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return false;
  }
  fputs("  0\nSECTION\n  2\nENTITIES\n", file);
  for (int i = 0; i < n; ++i) {
    fputs(DxfLineEntity(i).c_str(), file);
  }
  fputs("  0\nENDSEC\n  0\nEOF\n", file);
  // A failure that shows up only when the file is closed also returns false.
  return fclose(file) == 0;
}
