// MGroup: a named container of twelve entity arrays, the base of the document and of layouts.
#pragma once

#include <memory>
#include <string_view>

#include "document/dimensions.h"
#include "document/entities.h"
#include "document/marry.h"
#include "tangrel/records.h"

struct XYZ {
  double x = 0;
  double y = 0;
  double z = 0;
};

class GroupIndex;

struct MGroup : ObjList, MObj {
  int NameCounter = 0;  // counter of the automatic names of the add family
  XYZ Offset;           // insertion point of a member group
  double Scale = 1.0;
  XYZ Extra{1.0, 1.0, 1.0};
  double Rotation = 0;  // degrees
  char Modified = 0;
  char NoRefresh = 0;  // the add family skips the refresh of dimension records
  LPoint BasePoint;
  MARRY<MPoint> Points;
  MARRY<MCircle> Circles;
  MARRY<MLine> Lines;
  MARRY<MSLine> SLines;
  MARRY<MText> Texts;
  MARRY<MGroup> Groups;
  MARRY<MSpline> Splines;
  MARRY<MBezier> Beziers;
  MARRY<MDrew> Drews;
  MARRY<MMeasure> Measures;
  MARRY<MAngle> Angles;
  MARRY<MViewPort> ViewPorts;

  MGroup();
  MGroup(const MGroup& other);
  MGroup& operator=(const MGroup& other);
  ~MGroup();

  // Empties the twelve arrays and resets the counter, offset, scale, extra and rotation.
  void Clear();
  // Makes this group a deep copy of source, its dimension records re-linked to its own entities.
  void Assign(const MGroup& source);
  // Makes this group a replica of source: every value and item bit for bit, each array's count,
  // capacity and cursor as they are, as MARRY::Replicate makes them; lookup caches are not
  // copied. For a group made exactly as source was made, where Assign would make every element
  // again.
  void Replicate(const MGroup& source);
  // Leaves this group as Assign would, but takes source's twelve arrays (with their lookup caches)
  // instead of copying them; source gets this group's arrays in exchange.
  void TakeOver(MGroup& source);

  // Add family: stores a copy under a name unique in the group ("Point%d", ... when the
  // element's name is empty or taken). Points, circles, lines, SLines, texts, splines, Béziers
  // and groups rename the argument; drews, measures, angles and viewports rename the copy only.
  // False, storing nothing, when none of the 20000 names tried was free.
  bool AddPoint(MPoint& point);
  bool AddCircle(MCircle& circle);
  bool AddLine(MLine& line);
  bool AddSLine(MSLine& line);
  bool AddText(MText& text);
  bool AddSpline(MSpline& spline);
  bool AddBezier(MBezier& curve);
  bool AddGroup(MGroup& group);
  bool AddDrew(MDrew& drew);
  bool AddMeasure(MMeasure& measure);
  bool AddAngle(MAngle& angle);
  bool AddViewPort(MViewPort& viewport);

  // Re-link every angle, measure or drew record to the entities its names designate.
  void RefreshAngles();
  void RefreshMeasures();
  void RefreshDrews();

  // Gives an entity of this group's arrays a new name (cut to the field). Stored names change
  // only here: the name lookups and the dimension refresh index the names they have seen, and
  // this is where they learn of the change.
  void RenameEntity(ObjList& entity, std::string_view name);

  // Lookup caches of this group (created on first use).
  GroupIndex& Index();
  const GroupIndex* CachedIndex() const { return IndexCache.get(); }

 protected:
  // Releases the twelve arrays.
  void ClearArrays();
  // The values Assign copies beside the arrays.
  void AssignValues(const MGroup& source);

 private:
  std::unique_ptr<GroupIndex> IndexCache;
};

// The replica of a member group that MARRY::Replicate makes.
inline void ReplicateItem(MGroup& item, const MGroup& source) {
  item.Replicate(source);
}

// Index of the entity named name within the first array that holds it, in the order points,
// circles, lines, texts, groups, splines, Béziers, drews, measures, angles, viewports; -1 when
// none. SLines and member groups' contents are not searched. Leaves each scanned array's cursor
// on the index compared last, so the array holding the match has its cursor on the match.
int FindEntityByName(MGroup& group, const char* name);
