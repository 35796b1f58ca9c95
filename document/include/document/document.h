// TCal: the drawing document, its registration under document-wide names and its numbering.
#pragma once

#include "document/group.h"
#include "document/layers.h"
#include "tangrel/records.h"

struct TCal : MGroup {
  int CircleCounter = 0;  // next number tried for "circle%d"; circles are numbered 1000 + it
  int LineCounter = 0;    // the same for lines and SLines; numbered 2000 + it
  int PointCounter = 0;   // the same for points; numbered by it
  int Serial;             // value of the process-wide document counter at construction
  LPoint ViewPoint;
  double ViewScale = 1.0;
  TLayerList Layers;
  TLayoutList Layouts;
  int OpenFlag = 1;  // import option bits for the DXF and ME10 readers
  int DxfOption1 = 0;
  int DxfOption2 = 0;
  char FileName[4096] = {};  // room for any path the system opens (PATH_MAX)
  // Pixel size of the view the document is shown in, kept by the view (0 when unknown); the DXF
  // reader fits a file's active view to it. Not copied by Assign.
  int ViewPixelWidth = 0;
  int ViewPixelHeight = 0;

  TCal();
  TCal(const TCal& other);
  TCal& operator=(const TCal& other);

  // Empties the entity arrays and the layers and resets the name counters; sets Modified.
  // Layouts, view, file name, options and the group values stay.
  void Clear();
  // Makes this document a copy of source (undo snapshots); Serial and Layouts stay its own.
  void Assign(const TCal& source);
  // Leaves this document as Assign would, but takes source's entities and layers instead of
  // copying them (a document read in whole); source gets this document's in exchange.
  void TakeOver(TCal& source);

  // Type code of the document-level entity named name, 0 when the name is free. Leaves the cursor
  // of the array holding it on the entity.
  int GetNameKind(const char* name);

  // Registration: appends a copy under a document-unique name ("point%d", ... when the record's
  // name is empty or taken), numbers it and, for circles, lines and SLines, names its points.
  // The argument receives the name, number and point names. Returns false, adding nothing, when
  // no free name was found.
  bool RegisterPoint(MPoint& point);
  bool RegisterCircle(MCircle& circle);
  bool RegisterLine(MLine& line);
  bool RegisterSLine(MSLine& line);
  bool RegisterText(MText& text);
  bool RegisterGroup(MGroup& group);
  bool RegisterDrew(MDrew& drew);
  bool RegisterMeasure(MMeasure& measure);
  bool RegisterAngle(MAngle& angle);
  bool RegisterSpline(MSpline& spline);
  bool RegisterBezier(MBezier& curve);

  // 1 when no point, circle, line, text, group, spline, Bézier, drew, measure, angle or layer
  // of the document bears name, else 0.
  int IsNameFree(const char* name);

  // Removes the point at index; sets Modified and re-links the dimension records. Returns the
  // new number of points.
  int DeletePoint(int index);

 private:
  // The values Assign copies beside the group's: file name, counters, view and options.
  void AssignDocumentValues(const TCal& source);
};

// Numbers the entities of the group's own arrays whose No is -1 with the lowest number from
// their kind's base up that no other item of the array holds. SLines and viewports are left.
// Returns 1.
int NumberEntities(MGroup& group);
