/*
 * Carries out what a construction tool built: AddShapes puts the lines and circles into the
 * drawing through the construction registry and hands the points to the context, while DrawShapes
 * only strokes all three with the context's drawing calls.
 */
#include "tools/tool_shapes.h"

#include "plotting/construction_registry.h"

void AddShapes(ToolContext& context, const ToolShapes& shapes) {
  for (const LINE& line : shapes.Lines) {
    AddNewLine(context.Drawing(), line);
  }
  for (const CIRCLE& circle : shapes.Circles) {
    AddNewCircle(context.Drawing(), circle);
  }
  context.AddPoints(shapes.Points);
}

void DrawShapes(ToolContext& context, const ToolShapes& shapes) {
  for (const LINE& line : shapes.Lines) {
    context.DrawLine(NewLineEntity(line));
  }
  for (const CIRCLE& circle : shapes.Circles) {
    context.DrawCircle(NewCircleEntity(circle));
  }
  for (const LPoint& point : shapes.Points) {
    context.DrawPoint(point);
  }
}
