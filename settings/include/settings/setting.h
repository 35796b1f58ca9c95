// Setting: the program-wide display, pick, import and macro-path settings, and its one
// instance SysSetting, which holds the defaults from static initialisation on.
#pragma once

#include <cstdint>
#include <string>

// "ＭＳゴジック" in CP932: the default face of drawing texts.
inline constexpr char kDefaultDrawingFont[] = "\x82\x6c\x82\x72\x83\x53\x83\x57\x83\x62\x83\x4e";

// Colours are packed 0x00BBGGRR values; font and axis letters are CP932 text; the three
// macro paths are file-system (UTF-8) bytes.
struct Setting {
  int32_t org = 0xFF00FF;      // origin lines (magenta)
  int32_t gage = 0xFFFF00;     // grid lines and axis mark (cyan)
  int32_t sel = 0x0000FF;      // selected objects in the dialog's preview (red)
  int32_t buf = 0xFF0000;      // buffered (picked) objects (blue)
  int32_t obj = 0x000000;      // objects in the dialog's preview (black)
  int32_t bkgrand = 0xFFFFFF;  // view background (white)
  double DisplayScall = 3.7;   // screen pixels per millimetre
  double PrinterScall = 14.158;
  double poinradus = 1.0;  // point marker radius, mm
  double matorix = 1.0;    // grid pitch, mm; 0 draws no grid
  double scallleng = 1.2;  // factor of one zoom step
  int32_t clipwidth = 4;   // pick aperture, pixels
  int32_t Axismode = 1;    // 1..8; kept and filed only
  bool pointfill = true;
  bool XYMode = true;  // axes named X and Y; false: Z and X with the second coordinate halved
  bool dxf_poi = true;
  bool dxf_cir = true;
  bool dxf_lin = true;
  bool dxf_paperload = false;
  bool dxf_allblock = false;
  std::string MacroListFilePath = "macrolist.txt";
  std::string FixedCycleListFilePath = "fixcyclelist.txt";
  std::string MacroDIR = "./macro";
  std::string font = kDefaultDrawingFont;
  double xscallview = 1.0;
  double yscallview = 1.0;
  std::string xstring = "X";
  std::string ystring = "Y";
  bool oldcmdtype = true;
  bool edgeforming = false;

  friend bool operator==(const Setting&, const Setting&) = default;
};

extern Setting SysSetting;
