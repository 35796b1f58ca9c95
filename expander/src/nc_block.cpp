/*
 * Reads the words of one expanded NC block into an NCBLOCK. Motion, plane, distance mode and
 * canned cycle are modal: Init sets them once, and later blocks change them only through G words.
 * Coordinates, arc offsets, radius and reference return are cleared by Clear at the start of every
 * ParseBlock. ParseBlock hands each word to ParseWord, which sends G words to ParseGWord and
 * coordinate letters to ParseRealWord.
 */
#include "expander/nc_block.h"

#include "macro_text.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

// The defaults are G00 motion, G90 absolute mode, G80 with no canned cycle and the G17 XY plane.
// Clear leaves these alone, so they carry over from block to block.
void NCBLOCK::Init() {
  Motion = 0;
  DistanceMode = 90;
  CannedCycle = 80;
  Plane = 17;
}

void NCBLOCK::Clear() {
  X = Y = Z = 0;
  XGiven = YGiven = ZGiven = false;
  I = J = K = R = 0;
  ReferenceReturn = 0;
}

void NCPOS::Reset() {
  X = Y = Z = 0;
}

void ParseBlock(const TokenSlots& slots, NCBLOCK& block) {
  block.Clear();
  for (const TokenSlot& slot : slots) {
    const std::string_view word = View(slot);
    // The words end at the first empty slot, and any slots after it are never looked at.
    if (word.empty()) {
      break;
    }
    ParseWord(word, block);
  }
}

void ParseWord(std::string_view word, NCBLOCK& block) {
  switch (CharAt(word, 0)) {
    case 'G':
      ParseGWord(word, block);
      break;
    case 'A':
    case 'B':
    case 'C':
    case 'I':
    case 'J':
    case 'K':
    case 'Q':
    case 'R':
    case 'U':
    case 'V':
    case 'W':
    case 'X':
    case 'Y':
    case 'Z':
      // A, B, C, Q, U, V and W are read here, but ParseRealWord stores no field for them.
      ParseRealWord(word, block);
      break;
    default:
      break;
  }
}

void ParseGWord(std::string_view word, NCBLOCK& block) {
  const std::string_view number = word.substr(1);
  // A G code with a decimal point, such as "G2.1", changes nothing.
  if (number.find('.') != std::string_view::npos) {
    return;
  }
  char text[kTokenSize];
  CopyField(text, number);
  const int code = LeadingInt(text);
  if (code >= 0 && code <= 3) {
    block.Motion = code;
  } else if (code >= 17 && code <= 19) {
    block.Plane = code;
  } else if (code == 90 || code == 91) {
    block.DistanceMode = code;
  } else if (code == 28 || code == 30) {
    block.ReferenceReturn = code;
  } else if (code > 70 && code < 90) {
    block.CannedCycle = code;
  }
}

void ParseRealWord(std::string_view word, NCBLOCK& block) {
  const std::string_view number = word.substr(1);
  double value = ReadReal(number);
  // A number without a point is in thousandths: "X1500" reads 1500 and becomes 1.5, while "X1.5"
  // stays 1.5.
  if (number.find('.') == std::string_view::npos) {
    value /= 1000;
  }
  switch (word[0]) {
    case 'X':
      block.X = value;
      block.XGiven = true;
      break;
    case 'Y':
      block.Y = value;
      block.YGiven = true;
      break;
    case 'Z':
      block.Z = value;
      block.ZGiven = true;
      break;
    case 'I':
      block.I = value;
      break;
    case 'J':
      block.J = value;
      break;
    case 'K':
      block.K = value;
      break;
    case 'R':
      block.R = value;
      break;
    default:
      break;
  }
}
