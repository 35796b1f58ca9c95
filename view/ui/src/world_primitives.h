// The drawing operations shared by the drawing box and the off-screen world canvas: world
// points mapped through a WorldMapping and painted on a canvas with its pen, brush and font.
#pragma once

#include <string>

#include "platform_ui/canvas.h"
#include "world_mapping.h"

// Font, pen and brush colour.
void SetCanvasColor(TCanvas& canvas, TColor color);
// Font and pen black, brush white.
void InitCanvasColor(TCanvas& canvas);
// Fills (0, 0, width, height) with the colour; pen and brush colour restored, brush solid.
void ClearCanvas(TCanvas& canvas, TColor color, int width, int height);
// The two axes through the origin pixel, to the given extents.
void DrawAxes(TCanvas& canvas, TColor color, TPoint origin, int width, int height);

// The pixels of the segment a-b clipped to the clip rectangle of the mapping's surface; false
// when nothing of it is drawn.
bool WorldLinePixels(const WorldMapping& m, const LPoint& a, const LPoint& b, TPoint& p0,
                     TPoint& p1);
// The segment a-b clipped to the clip rectangle of the mapping's surface.
void WorldLine(TCanvas& canvas, const WorldMapping& m, const LPoint& a, const LPoint& b);
void WorldMoveTo(TCanvas& canvas, const WorldMapping& m, const LPoint& p);
void WorldLineTo(TCanvas& canvas, const WorldMapping& m, const LPoint& p);
void WorldPixel(TCanvas& canvas, const WorldMapping& m, const LPoint& p, TColor color);
TColor WorldGetPixel(TCanvas& canvas, const WorldMapping& m, const LPoint& p);
// A point marker of r millimetres at the surface scale (it does not follow the zoom).
void WorldPSet(TCanvas& canvas, const WorldMapping& m, const LPoint& p, double r, bool fill);
void WorldCircle(TCanvas& canvas, const WorldMapping& m, const LPoint& c, double r);
// Counter-clockwise from ps to pe; chord closes and fills it.
void WorldArc(TCanvas& canvas, const WorldMapping& m, const LPoint& c, double r, const LPoint& ps,
              const LPoint& pe, bool chord);
void WorldRectangle(TCanvas& canvas, const WorldMapping& m, const LPoint& a, const LPoint& b);
void WorldFloodFill(TCanvas& canvas, const WorldMapping& m, const LPoint& p, TColor color,
                    TFillStyle style);

enum class PointFigure { Polyline, Polygon, Bezier };
// The n points converted into buf (room for n) or a temporary array, then drawn.
void WorldPoints(TCanvas& canvas, const WorldMapping& m, const LPoint* pts, int n, TPoint* buf,
                 PointFigure figure);
// Open polyline through pixel points 0 to last.
void PixelPolyline(TCanvas& canvas, const TPoint* pts, int last);

// Horizontal text (CP932) with its top-left corner at p, in the face (CP932).
void WorldTextOut(TCanvas& canvas, const WorldMapping& m, const LPoint& p, const char* text,
                  const char* face);
// Width in millimetres of the text in the face at the canvas font's size.
double WorldTextWidth(TCanvas& canvas, const WorldMapping& m, const std::string& text,
                      const char* face);
// Width in millimetres of the text in the rotated font of the height.
double WorldAngleTextWidth(TCanvas& canvas, const WorldMapping& m, double angle,
                           const std::string& text, double height, const char* face);
// Rotated text whose lower-left corner is p.
void WorldAngleTextOut(TCanvas& canvas, const WorldMapping& m, const LPoint& p, double angle,
                       const char* text, double height, const char* face);
