// The three controller dialects of the interpreter.
#pragma once

#include "expander/macro.h"

// FANUC: calls name their program by a "P" word.
class FANAC : public MACRO {
 public:
  FANAC();
  int CallProgram(TokenSlots& slots) override;
};

// MELDAS, the default: calls name their program by an "L" word.
class MELDAS : public MACRO {
 public:
  MELDAS();
  int CallProgram(TokenSlots& slots) override;
};

// TOSNAC: "V" variables, statements in brackets, conditions as [IF,a.OP.b,GO n].
class TOSNAC : public MACRO {
 public:
  TOSNAC();
  int ScanOperand(std::string_view line, size_t& position, std::span<char> destination) override;
  bool ExecStatement(std::span<char> statement) override;
  int EvalCondition(std::span<char> text) override;
  bool ExecGoto(std::span<char> text) override;
  int CallProgram(TokenSlots& slots) override;

 protected:
  bool RefusesWord(std::string_view token) override;
};
