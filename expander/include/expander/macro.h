// The custom-macro interpreter that the three controller dialects share.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "expander/token_slots.h"

// Results of MACRO::ExecLine and MACRO::CallProgram.
inline constexpr int kLineError = -1;     // the run ends with "macro error!"
inline constexpr int kLinePlain = 0;      // a plain NC line, written out
inline constexpr int kLineMacro = 1;      // a macro line, nothing written
inline constexpr int kLineNestOver = -4;  // a call with no local level or call entry left

// Result of MACRO::SplitTokens for a line that does not fit the token slots (logged).
inline constexpr int kSplitFailed = -2;

// Action codes left in MACRO::Action for the driver after a line.
enum MacroAction : int {
  kActionNone = 0,
  kActionLoopStart = 5,    // remember the start of this line
  kActionLoopBack = 6,     // go back to the remembered line start
  kActionJump = 11,        // look for sequence number MACRO::Target
  kActionSkipLoop = 40,    // resume after the line holding MACRO::ProgramName
  kActionCall = 100,       // open MACRO::ProgramName
  kActionReturn = 101,     // close the current program
  kActionEnd = 102,        // end of program
  kActionModalCall = 104,  // G66, not carried out
};

inline constexpr int kLocalLevels = 5;
inline constexpr int kLocalCount = 35;
inline constexpr int kCommonCount = 200;
inline constexpr int kCallKindCount = 15;
inline constexpr int kLoopStackSize = 28;
inline constexpr int kKeywordCount = 47;
inline constexpr int kKeywordSize = 10;
inline constexpr int kMaxExpressionTokens = 34;

// One item of a postfix expression: a token's text, or a unary minus.
struct PostfixItem {
  char Text[20];
  bool Negate;
};
// Numbered from 1.
using PostfixItems = std::array<PostfixItem, kMaxExpressionTokens + 1>;

enum class ArgumentResult { Stored, Skipped, Failed };

// Text arguments are zero-terminated texts in buffers that the operations may rewrite in
// place; a span covers the whole buffer from the text's start, so nothing is written past it.
class MACRO {
 public:
  virtual ~MACRO() = default;
  MACRO(const MACRO&) = delete;
  MACRO& operator=(const MACRO&) = delete;

  int LocalLevel = 0;
  int LoopTop = 0;
  int CallDepth = 0;
  int ArgCountI = 0;
  int ArgCountJ = 0;
  int ArgCountK = 0;
  // Per open call (entry 0 is the top program): 1 macro call, 0 sub-program call.
  unsigned char CallKinds[kCallKindCount] = {};
  int LoopStack[kLoopStackSize] = {};
  char Keywords[kKeywordCount][kKeywordSize] = {};
  char KeywordsEnd = '\0';
  int Action = kActionNone;
  int Target = 0;
  int ModalCall = 0;
  int SeekSequence = -1;
  char ProgramName[468] = {};
  // #101 to #200 live in entries 1 to 100.
  double Commons[kCommonCount] = {};
  double Locals[kLocalLevels][kLocalCount] = {};

  // Copies the piece that starts at position; the length of the whole piece.
  virtual int ScanOperand(std::string_view line, size_t& position, std::span<char> destination);
  // Copies the next expression token; its length, 0 at the end of the text.
  virtual int ScanToken(std::string_view text, std::span<char> destination);
  // Length of the next expression token, 0 at the end of the text.
  int TokenLength(std::string_view text) const;
  // Copies a comment up to and including its ")"; its length.
  virtual int ScanParen(std::string_view line, size_t& position, std::span<char> destination);
  // Copies a bracket group up to its matching "]"; its length.
  virtual int ScanBracket(std::string_view line, size_t& position, std::span<char> destination);
  // Replaces the reference at the text's start, and the rest of the text, by its value.
  virtual bool SubstituteVariable(std::span<char> text);
  // Numeric value of a call argument word; false when its expression fails.
  virtual bool WordValue(std::span<char> word, double& value);
  // Postfix form of an expression; the number of items, -1 when it does not fit (logged).
  virtual int ToPostfix(std::string_view expression, PostfixItems& items);
  // Assignments, or an expression evaluated in place; true when every one succeeded.
  virtual bool ExecLet(std::span<char> statement);
  // Evaluates the expression and rewrites it as its value printed "%lf".
  virtual bool EvalPostfix(std::span<char> expression);
  virtual bool ExecStatement(std::span<char> statement);
  // Text from the IF or WHILE word on: 1 true, 0 false, -1 error (logged).
  virtual int EvalCondition(std::span<char> text);
  virtual bool ExecGoto(std::span<char> text);
  virtual bool ExecDo(std::span<char> text);
  virtual bool GetVariable(std::span<char> reference, double& value);
  virtual bool SetVariable(std::span<char> reference, double value);
  // The number a reference names; -1 when it names none.
  virtual int VariableNumber(std::span<char> reference);
  virtual int Precedence(std::string_view token);
  // Keyword index 0 to 30, or -1.
  virtual int FindKeyword(std::string_view text);
  virtual bool ExecEnd(std::span<char> text);
  // A WHILE whose condition is false: text from the DO word on.
  virtual bool ExecWhile(std::span<char> text);
  // Stores one argument word of a macro call into the next level's locals; Skipped (logged)
  // lets the call go on, Failed (its expression failed) ends it.
  virtual ArgumentResult SetArgument(std::span<char> word);
  // Call code 1 to 11 of a whole word, 0 when none.
  virtual int FindCallCode(std::string_view word);
  // kLineMacro when handled, kLineError or kLineNestOver.
  virtual int CallProgram(TokenSlots& slots) = 0;
  // Number of tokens minus 1, or kSplitFailed.
  virtual int SplitTokens(std::string_view line, TokenSlots& slots);
  // kLinePlain, kLineMacro, kLineError or kLineNestOver.
  virtual int ExecLine(TokenSlots& slots);

  // What sets a dialect's texts apart.
  struct DialectStyle {
    char ReferenceMark;             // "#", or "V" in TOSNAC
    bool CommaIsNumber;             // else "," is a token of its own, skipped by the evaluator
    const char* PieceAppendStarts;  // pieces that continue the previous token
    const char* AsinMessage;
    const char* EndMismatchFormat;
  };

  // Words of a call line, by dialect. A letter of 0 means the dialect has no such word.
  struct CallWords {
    char MacroName;
    char MacroCount;
    bool ClearLocals;
    char SubName;
    char SubCount;
    char SubSequence;          // a sequence word may stand in for a missing name
    bool NameFromProgramWord;  // the name's letter becomes "O" ('P9010' names 'O9010')
  };

  // Messages of the statement layer, each followed by the statement text.
  struct StatementTexts {
    const char* WhileFormat;
    const char* WhileDo;
    const char* WhileError;
    const char* WhileSkip;
    const char* Do;
    const char* End;
    const char* Let;
  };

 protected:
  MACRO();

  void FillKeywords(const std::array<const char*, kKeywordCount>& names);
  // Logs and refuses word forms the dialect does not allow.
  virtual bool RefusesWord(std::string_view token);
  int ScanPiece(std::string_view line, size_t& position, std::span<char> destination,
                bool everyBracketEndsPiece);
  int RunCall(TokenSlots& slots, const CallWords& words);
  bool ExecLoopOrLet(std::span<char> statement, const StatementTexts& texts);
  // Compares the operands and relation of a condition: 1, 0 or -1.
  int CompareOperands(std::string_view operands, std::string_view condition);
  // Reads the number at position at, evaluating a reference that stands there first.
  bool ReadComputedNumber(std::span<char> text, size_t at, int& number);
  static bool FailStatement(const char* message, std::span<const char> statement);

  DialectStyle Style;

 private:
  enum class WordOutcome { Error, Word, Statement };
  struct ValueStack;
  WordOutcome ExecWord(std::span<char> token);
  double* VariableSlot(std::span<char> reference);
  bool ApplyItem(PostfixItem& item, ValueStack& values);
  int MacroCall(TokenSlots& slots, int tokenCount, const CallWords& words);
  int SubCall(TokenSlots& slots, int tokenCount, const CallWords& words);
  void ReturnFromCall();
  bool SetArguments(TokenSlots& slots, int tokenCount);
};
