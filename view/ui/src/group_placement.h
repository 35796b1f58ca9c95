// How DrawGroup places the entities of a group: at each level, the outermost first, the group's
// working copy is scaled by its Scale, moved by its Offset and turned by its Rotation about the
// world origin with the group transforms. A placement takes the same steps on one entity at a
// time, so that a group is drawn without a working copy of the whole group.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "document/dimensions.h"
#include "document/entities.h"
#include "document/group.h"

class GroupPlacement {
 public:
  // The placement of the entities of group, a member of a group placed by this placement.
  GroupPlacement Inside(const MGroup& group) const;

  // Calls draw with the entity as the working copy of its group would hold it: copied and placed
  // at every level as the working copies of its group and of the group's parents are. Without
  // levels, the entity itself. A group is its own working copy, placed as a whole.
  template <typename T, typename Draw>
  void Placed(const T& entity, Draw&& draw) const {
    PlacedFrom(entity, 0, draw);
  }

  // Calls draw with the copy of the placed entity that is drawn: its geometry and attributes as
  // Placed's copy of it, copied again, holds them. The steps work on scratch and copy no heads
  // (names and codes) into it: drawing reads none.
  template <typename T, typename Draw>
  void PlacedInScratch(const T& entity, T& scratch, Draw&& draw) const {
    CopyWithoutHeads(scratch, entity);
    for (size_t level = 0; level < Levels.size(); ++level) {
      if (level > 0) {
        RenewWithoutHeads(scratch);
      }
      PlaceAt(Levels[level], scratch);
    }
    if (!Levels.empty()) {
      RenewWithoutHeads(scratch);
    }
    draw(std::as_const(scratch));
  }

 private:
  struct Level {
    double Scale = 1;
    // The origin the copy is moved to: the negated offset.
    LPoint Origin;
    double Rotation = 0;
  };

  template <typename T, typename Draw>
  void PlacedFrom(const T& entity, size_t level, Draw& draw) const {
    if (level == Levels.size()) {
      draw(entity);
      return;
    }
    T copy;
    copy = entity;
    PlaceAt(Levels[level], copy);
    PlacedFrom(copy, level + 1, draw);
  }

  // The entity made again as its copy into a new one would make it, its heads left.
  static void RenewWithoutHeads(MPoint& point);
  static void RenewWithoutHeads(MCircle& circle);
  static void RenewWithoutHeads(MLine& line);

  // One level's steps on one entity of its working copy.
  static void PlaceAt(const Level& level, MPoint& point);
  static void PlaceAt(const Level& level, MCircle& circle);
  static void PlaceAt(const Level& level, MLine& line);
  static void PlaceAt(const Level& level, MText& text);
  static void PlaceAt(const Level& level, MSpline& spline);
  static void PlaceAt(const Level& level, MBezier& curve);
  static void PlaceAt(const Level& level, MViewPort& viewport);
  static void PlaceAt(const Level& level, MGroup& group);

  std::vector<Level> Levels;
};
