// PostData: the output settings of the path NC program writer, and their registry values.
#pragma once

#include <cstdint>
#include <string>

class TRegIniFile;

// Templates use ";" as line break and the slot words of the NC templates. Texts are CP932;
// file is a file-system path.
struct PostData {
  bool PEnable = false;    // program part: ProgNO, PStart, PEnd
  bool FEnable = false;    // file part: FStart, FEnd
  bool CEnable = false;    // cycle part: CStart, CEnd
  bool PatEnable = false;  // depth passes
  bool UseMacro = true;    // passes as a custom-macro loop
  bool Par = true;         // "%" lines around the file part
  bool Sub = true;         // passes as a sub-program
  int32_t loop = 0;        // macro loop: 0 WHILE, else GOTO-IF
  int32_t r = 0;           // arcs: 0 by I and J, else by R
  // Entry: 0 rapid to the R height then feed, 1 rapid to the depth, 2 feed from the initial
  // height, 3 ramp.
  int32_t zmove = 0;
  int32_t rzmove = 0;  // retract: 0 to Rapz, 1 to the R height, 2 to Initz
  std::string file = "default.ncd";
  std::string ProgNO = "L0001(PLOTOUT-BY-QUIBO)";
  std::string SubCall = "G22H";
  std::string SubNomCode = "N";
  std::string SubRet = "G23";
  std::string FStart = "(PLOTOUT-BY-VEXTRAL)";
  std::string FEnd;
  std::string CStart = "M6;N?G90G00X0Y0T?;G43ZINIH?M1(TOOL)";
  std::string CEnd = "G0Z100.0M9";
  std::string PStart = "G90G80G40G00;T?";
  std::string PEnd = "G91G28Y0Z0M5;M30";
  double Initz = 100.0;  // initial Z, the "ZINI" slot
  double Rapz = 10.0;    // rapid Z level
  double pitch = 0.2;    // point pitch; not stored

  friend bool operator==(const PostData&, const PostData&) = default;
};

// Section "post" of "Software\Kv\Zunbel".
inline constexpr char PostSection[] = "post";

// Reads every stored value of the section over the member that holds its default; file and
// pitch are not stored.
void ReadPostSettings(const TRegIniFile& key, PostData& post);
// Writes every stored value; false when a write failed.
bool WritePostSettings(TRegIniFile& key, const PostData& post);
