// Record codes: the type code (ObjList::ObjType) of each kind of record, which also opens its
// record in the drawing data file, and the file's codes that end or open the parts of a record.
#pragma once

#include <cstdint>

inline constexpr int32_t kPointCode = 1000;   // also opens each control point of a spline record
inline constexpr int32_t kCircleCode = 1001;  // circle or arc
inline constexpr int32_t kLineCode = 1002;
inline constexpr int32_t kTextCode = 1003;
inline constexpr int32_t kGroupCode = 1004;  // also the document, a layout and a DXF block
inline constexpr int32_t kDrewCode = 1005;
inline constexpr int32_t kMeasureCode = 1006;
inline constexpr int32_t kAngleCode = 1007;
inline constexpr int32_t kGroupEndCode = 1008;
inline constexpr int32_t kSplineCode = 1009;
inline constexpr int32_t kSplineEndCode = 1010;
inline constexpr int32_t kWeightsCode = 1011;  // a spline's weight list
inline constexpr int32_t kKnotsCode = 1012;    // a spline's knot list
inline constexpr int32_t kSLineCode = 1014;
inline constexpr int32_t kLayerCode = 1017;
inline constexpr int32_t kViewPortCode = 1022;  // in the file always the document's view record
inline constexpr int32_t kBezierCode = 1024;
