// The hole job: machinings with their tool steps and hole positions, tools, and the drilling
// output settings.
#pragma once

#include <cstdint>
#include <string>

#include "document/marry.h"
#include "tangrel/records.h"

// A tool. Copies carry every member but Spare, which keeps the target's value.
struct TTOOL {
  int32_t Id = -1;
  int32_t T = 1;  // tool number, also the length offset number of the "H?" slot
  int32_t Type = 1;
  int32_t D = 1;  // radius offset number
  int32_t Spare = 0;
  std::string Name = "Tool";
  double Diameter = 0;
  double Value = 0;

  TTOOL() = default;
  TTOOL(const TTOOL& other) { *this = other; }
  TTOOL& operator=(const TTOOL& other);
};

// A tool step of a machining with its cycle template.
struct TTOOLAT : TTOOL {
  int32_t Kind = 0;
  std::string Code = "G81Z?R?F?M8";
  double Z = 0;      // hole bottom
  int32_t S = 1000;  // spindle speed
  double F = 40.0;   // feed
  double R = 1.0;    // R point
  double Q = 2.0;    // peck depth
  int32_t P = 0;     // dwell
  int32_t M = -1;    // M code appended to a canned-cycle line; -1 for none
  bool AddR1 = false;
  bool Done = false;  // holes written in the current output
  int32_t Merge = 0;  // 2 defers the step to a later machining with the same tool
};

// A machining without its positions.
struct DRILLING {
  int32_t Kind = 0;
  int32_t CallNo = 100;  // sub-program number
  std::string Name = "DRILLING";
  MARRY<TTOOLAT> Steps;
};

// A machining with its hole positions. Copies do not carry HasPoints.
struct THOLE {
  DRILLING Drilling;
  MARRY<LPoint> Points;
  bool HasPoints = false;  // working state of one program output
  bool Checked = false;    // check mark on the tool-list tab

  THOLE() = default;
  THOLE(const THOLE& other) { *this = other; }
  THOLE& operator=(const THOLE& other);
};

struct THOLES {
  MARRY<THOLE> Items;
  std::string FileName;  // tool list file last loaded or saved
};

struct TTOOLS {
  MARRY<TTOOL> Items;
};

// Drilling output settings.
struct POST {
  std::string FileName = "default.ncd";
  std::string ProgNO = "L0001(DEFAULT.NCD)";
  std::string PStart = "G90G80G40G00;T?";
  std::string PEnd = "G91G28Y0Z0M5;M30;";
  std::string CStart = "M6;N?G90G00X0Y0T?;G43ZINIH?M1(TOOL);";
  std::string CEnd = "G0ZINIM9;";
  std::string SubCall = "G22H";
  std::string SubRet = "G23";
  std::string SubNomCode = "N";
  std::string MacCall = "G65L";
  std::string MacReturn = "G23";
  std::string NonCall = "L0";
  double Initz = 100.0;
  bool Par = true;
  bool dec3 = true;
  bool sametoolpacking = true;
  bool macrodecode = false;
  int32_t NCount = 10;
};

// The hole job.
struct WORK {
  THOLES Holes;
  TTOOLS Tools;
  POST Post;
  bool Modified = false;
  int32_t CurrentN = 0;  // running sequence number of the program being written
  std::string FileName;  // work list file last saved or loaded
  std::string CalName;   // drawing file name, the work list's title
};

// Empties machinings and tools and the work list name; keeps CalName, Holes.FileName and Post.
void ClearWork(WORK& work);
