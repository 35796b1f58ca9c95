// Why a pocket was not built: one list of reasons for the drivers and for the command that runs
// them, so that every refusal can be told to the machinist the same way.
#pragma once

enum class PocketRefusal {
  None,
  NoKind,              // no kind of pocket was chosen
  NoPathDirection,     // a zigzag without a scan direction
  OpenLoop,            // a picked loop is not closed, or no longer matches the drawing
  UnusableValue,       // a diameter, allowance or corner radius that is not a length
  UnclearedStep,       // a roughing step not above 0 or not below the cutter diameter
  NotOuterAndIslands,  // the loops are not one contour with the others inside it
  NoPass,              // no pass fits into the pocket
  LinkLeavesPocket,    // a link between passes cannot stay inside the pocket
  OffsetsOutOfPocket,  // a zigzag whose offset side differs from its turn
  IslandsUnbuilt,      // the outline of the islands could not be built
  TooLarge,            // the pocket would exceed its element or work limits
  ZigzagIslands,       // a zigzag cannot go round these islands
  CutTooNear,          // a cut would come nearer to a wall or an island than the cutter radius
  RapidInWork,         // a rapid move would run with the tool in the work
  CountStopped,        // not a refusal: the maximum count stopped the roughing before the
                       // pocket was cleared
};

// Whether the guard refused the path, marking where.
inline bool GuardRefused(PocketRefusal why) {
  return why == PocketRefusal::CutTooNear || why == PocketRefusal::RapidInWork;
}

// Whether the pocket was built: nothing refused it, or only the maximum count stopped its roughing.
inline bool PocketBuilt(PocketRefusal why) {
  return why == PocketRefusal::None || why == PocketRefusal::CountStopped;
}
