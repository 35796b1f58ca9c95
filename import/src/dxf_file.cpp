// The reader object's life: construction with its defaults and release of its lists.
#include "import/dxf_file.h"

TDxfFile::TDxfFile() = default;

TDxfFile::~TDxfFile() {
  Ltypes.Clear();
  AcadLayers.Clear();
  VPorts.Clear();
  File.Close();
}
