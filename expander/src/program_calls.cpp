// Call lines: macro and sub-program calls with their arguments, returns and program ends.
#include <algorithm>
#include <cstring>
#include <string>

#include "expander/macro.h"
#include "expander/macro_log.h"
#include "keyword_tables.h"
#include "macro_text.h"
#include "platform/fixed_field.h"

namespace {

// Locals #0 to #32 of a new level start at 0.
constexpr int kClearedLocals = 33;
// At most ten I, J and K arguments each.
constexpr int kMaxRepeatedArgument = 10;
// Words of a macro call line that are not arguments.
constexpr const char* kNotArguments = "GLNOP";

// Local variable of an argument letter other than I, J and K; -1 for none.
int ArgumentVariable(char letter) {
  // Letters without an entry, including G, L, N, O, P and I, J, K, return −1; SetArgument numbers
  // I, J and K itself.
  switch (letter) {
    case 'A':
      return 1;
    case 'B':
      return 2;
    case 'C':
      return 3;
    case 'D':
      return 7;
    case 'E':
      return 8;
    case 'F':
      return 9;
    case 'H':
      return 11;
    case 'M':
      return 13;
    case 'Q':
      return 17;
    case 'R':
      return 18;
    case 'S':
      return 19;
    case 'T':
      return 20;
    case 'U':
      return 21;
    case 'V':
      return 22;
    case 'W':
      return 23;
    case 'X':
      return 24;
    case 'Y':
      return 25;
    case 'Z':
      return 26;
    default:
      return -1;
  }
}

// Index of the last token that begins with the letter, -1 when none does.
int LastWord(const TokenSlots& slots, int tokenCount, char letter) {
  int found = -1;
  // A '\0' letter means the dialect has no such word, so the result is −1. With "L10 L20" the
  // later word wins.
  for (int i = 0; i < tokenCount && letter != '\0'; ++i) {
    if (slots[i][0] == letter) {
      found = i;
    }
  }
  return found;
}

// The number after a word's letter; 0 when there is no such word.
bool ReadWordNumber(const TokenSlots& slots, int index, int& number) {
  number = 0;
  // A missing word reads as 0 and does not fail the call.
  if (index < 0) {
    return true;
  }
  const std::string_view word = View(slots[index]);
  // The text after the letter is read, so "L9010" gives 9010.
  if (!ReadInt(word.substr(1), number)) {
    LogWithText("number too large ", word);
    return false;
  }
  return true;
}

}  // namespace

int MACRO::RunCall(TokenSlots& slots, const CallWords& words) {
  int code = 0;
  int tokenCount = 0;
  // Counts the tokens up to the first empty slot; the first token with a call code decides what
  // the line does.
  for (; tokenCount < kTokenSlotCount && slots[tokenCount][0] != '\0'; ++tokenCount) {
    if (code == 0) {
      code = FindCallCode(View(slots[tokenCount]));
    }
  }
  switch (code) {
    case kCallModal:
      // A modal call only records itself, while the once variant records a 2 and calls right away.
      ModalCall = 1;
      Action = kActionModalCall;
      return kLineMacro;
    case kCallModalOnce:
      ModalCall = 2;
      return MacroCall(slots, tokenCount, words);
    case kCallMacro:
      return MacroCall(slots, tokenCount, words);
    case kCallSub:
    case kCallSubM98:
      return SubCall(slots, tokenCount, words);
    case kCallReturnG23:
    case kCallReturnG68:
    case kCallReturnM99:
      ReturnFromCall();
      return kLineMacro;
    case kCallModalCancel:
      ModalCall = 0;
      return kLineMacro;
    case kCallEndM30:
    case kCallEndM02:
      Action = kActionEnd;
      return kLineMacro;
    default:
      return kLineMacro;
  }
}

int MACRO::MacroCall(TokenSlots& slots, int tokenCount, const CallWords& words) {
  // A macro call needs a local level above the current one and a call entry.
  if (LocalLevel >= kLocalLevels - 1 || CallDepth >= kCallKindCount - 1) {
    return kLineNestOver;
  }
  const int name = LastWord(slots, tokenCount, words.MacroName);
  if (name < 0) {
    Log("not find proguram name");
    return kLineError;
  }
  // The I, J and K counters start again at every call.
  ArgCountI = ArgCountJ = ArgCountK = 0;
  SeekSequence = 0;
  int count = 0;
  if (!ReadWordNumber(slots, LastWord(slots, tokenCount, words.MacroCount), count)) {
    return kLineError;
  }
  Target = count;
  if (words.ClearLocals) {
    // Locals are cleared before the arguments are stored, so a letter not given reads as 0 in the
    // callee.
    std::fill_n(Locals[LocalLevel + 1], kClearedLocals, 0.0);
  }
  if (!SetArguments(slots, tokenCount)) {
    return kLineError;
  }
  // The level is raised only after SetArguments, because SetArgument writes to the level above the
  // current one.
  ++LocalLevel;
  CopyField(ProgramName, View(slots[name]));
  if (words.NameFromProgramWord) {
    // With NameFromProgramWord set, a name word such as "P9010" becomes "O9010".
    ProgramName[0] = 'O';
  }
  CallKinds[++CallDepth] = 1;
  Action = kActionCall;
  return kLineMacro;
}

bool MACRO::SetArguments(TokenSlots& slots, int tokenCount) {
  for (int i = 0; i < tokenCount; ++i) {
    // Words led by G, L, N, O or P are passed over. A Skipped argument is only logged, while a
    // Failed one fails the whole call.
    if (std::strchr(kNotArguments, slots[i][0]) == nullptr &&
        SetArgument(slots[i]) == ArgumentResult::Failed) {
      return false;
    }
  }
  return true;
}

int MACRO::SubCall(TokenSlots& slots, int tokenCount, const CallWords& words) {
  if (CallDepth >= kCallKindCount - 1) {
    return kLineNestOver;
  }
  const int name = LastWord(slots, tokenCount, words.SubName);
  const int sequence = LastWord(slots, tokenCount, words.SubSequence);
  // A sub call needs a name word or a sequence word.
  if (name < 0 && sequence < 0) {
    Log("not find proguram name");
    return kLineError;
  }
  int count = 0;
  int start = 0;
  if (!ReadWordNumber(slots, LastWord(slots, tokenCount, words.SubCount), count) ||
      !ReadWordNumber(slots, sequence, start)) {
    return kLineError;
  }
  Target = count;
  SeekSequence = start;
  // Cleared so that a call with only a sequence word leaves no name behind from an earlier call.
  ProgramName[0] = '\0';
  if (name >= 0) {
    CopyField(ProgramName, View(slots[name]));
    if (words.NameFromProgramWord) {
      ProgramName[0] = 'O';
    }
  }
  CallKinds[++CallDepth] = 0;
  Action = kActionCall;
  return kLineMacro;
}

void MACRO::ReturnFromCall() {
  if (CallDepth > 0) {
    // Returning from a macro call also drops its local level. At depth 0 the depth stays put, but
    // the return action is still set.
    if (CallKinds[CallDepth] == 1 && LocalLevel > 0) {
      --LocalLevel;
    }
    --CallDepth;
  }
  Action = kActionReturn;
}

ArgumentResult MACRO::SetArgument(std::span<char> word) {
  if (LocalLevel >= kLocalLevels - 1) {
    return ArgumentResult::Failed;
  }
  const char letter = View(word).empty() ? '\0' : word[0];
  int* repeated = letter == 'I'   ? &ArgCountI
                  : letter == 'J' ? &ArgCountJ
                  : letter == 'K' ? &ArgCountK
                                  : nullptr;
  int variable = ArgumentVariable(letter);
  if (repeated != nullptr) {
    if (*repeated >= kMaxRepeatedArgument) {
      Log(std::string("too many ") + letter + " adress");
      return ArgumentResult::Skipped;
    }
    variable = 4 + (letter - 'I') + 3 * *repeated;
  } else if (variable < 0) {
    LogWithChar("can notadless nestset :", letter);
    return ArgumentResult::Skipped;
  }
  double value = 0;
  if (!WordValue(word, value)) {
    return ArgumentResult::Failed;
  }
  // The counter below is raised only after a value has been stored.
  Locals[LocalLevel + 1][variable] = value;
  if (repeated != nullptr) {
    ++*repeated;
  }
  return ArgumentResult::Stored;
}
