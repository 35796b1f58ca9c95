// VPORT table entries and the document's view from the active one.
#include <algorithm>
#include <cmath>

#include "dxf_reader.h"
#include "platform/fixed_field.h"

void ReadVPort(TDxfFile* reader) {
  TVPort port;
  while (ReadDxfPair(reader) && reader->Code != 0) {
    double value = DxfDouble(reader);
    switch (reader->Code) {
      case 2:
        CopyField(port.Name, DxfText(reader));
        break;
      case 10:
      case 11:
        port.CornerX = value;
        break;
      case 20:
      case 21:
        port.CornerY = value;
        break;
      case 12:
        port.ViewCenterX = value;
        break;
      case 22:
        port.ViewCenterY = value;
        break;
      case 40:
        port.ViewHeight = value;
        break;
      case 41:
        port.AspectRatio = value;
        break;
      case 16:
        port.ViewDirX = value;
        break;
      case 26:
        port.ViewDirY = value;
        break;
      case 36:
        port.ViewDirZ = value;
        break;
      case 50:
        port.SnapAngle = value;
        break;
      case 51:
        port.TwistAngle = value;
        break;
      case 5:
        port.Handle = ParseDxfHandle(reader->Line);
        break;
      case 330:
        port.Owner = ParseDxfHandle(reader->Line);
        break;
    }
  }
  reader->VPorts.Add(port);
  if (DxfUpperCase(FieldText(port.Name)) == "*ACTIVE") {
    reader->ActiveVPort = reader->VPorts.Count - 1;
  }
}

void SetDxfActiveView(TDxfFile* reader) {
  if (reader->ActiveVPort < 0 || reader->ActiveVPort >= reader->VPorts.Count) {
    return;
  }
  const TVPort& v = reader->VPorts.Data[reader->ActiveVPort];
  TCal& doc = *reader->Target;
  int w = doc.ViewPixelWidth;
  int h = doc.ViewPixelHeight;
  double viewWidth = v.ViewHeight * v.AspectRatio;
  // Without the view's pixel size, or with a view of no width, there is no scale to take.
  if (w <= 0 || h <= 0 || !(viewWidth > 0) || !std::isfinite(viewWidth)) {
    return;
  }
  // The whole view fits the window, however their shapes differ.
  double scale = std::min(w / viewWidth, h / v.ViewHeight);
  if (!(scale > 0) || !std::isfinite(scale)) {
    return;
  }
  double x0 = (-w / 2) / scale + v.ViewCenterX;
  double y0 = (h / 2) / scale + v.ViewCenterY;
  // The view only: the document's own offset and scale place its entities when it is drawn.
  SetPointXYZ(&doc.ViewPoint, x0, y0, 0);
  doc.ViewScale = scale;
  reader->Notes.ViewSet = true;
}
