// Expression tokens and their precedence classes.
#include "expander/macro.h"
#include "macro_text.h"
#include "platform/fixed_field.h"

namespace {

// At most this many characters are looked at for one token.
constexpr size_t kTokenLookAhead = 64;

// These characters always stand as one-character tokens.
bool IsOperatorChar(char c) {
  switch (c) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '[':
    case ']':
    case '=':
      return true;
    default:
      return false;
  }
}

}  // namespace

// A token is a run of number characters or of letters, optionally led by the reference mark. A
// switch between digits and letters ends it, and an operator character ends it or forms the token
// itself when it comes first. Other characters such as blanks are absorbed unless a number
// precedes them. So "#12+A" gives 3, and an empty text gives 0.
int MACRO::TokenLength(std::string_view text) const {
  bool number = false;
  bool letter = false;
  size_t length = 0;
  while (length < text.size() && length < kTokenLookAhead && text[length] != '\0') {
    const char c = text[length];
    const bool operatorChar = IsOperatorChar(c) || (c == ',' && !Style.CommaIsNumber);
    if (IsDigit(c) || c == '.' || (c == ',' && Style.CommaIsNumber)) {
      if (letter) {
        break;
      }
      number = true;
    } else if (c == Style.ReferenceMark) {
      if (number || letter) {
        break;
      }
    } else if (IsLetter(c)) {
      if (number) {
        break;
      }
      letter = true;
    } else if (operatorChar) {
      if (length == 0) {
        length = 1;
      }
      break;
    } else if (number) {
      break;
    }
    ++length;
  }
  return static_cast<int>(length);
}

// Returns the length consumed from the text, which callers use to advance their position.
int MACRO::ScanToken(std::string_view text, std::span<char> destination) {
  const int length = TokenLength(text);
  CopyField(destination.data(), destination.size(), text.substr(0, length));
  return length;
}

// The order runs: ']' 0, + and - 1, * and / 2, function keywords 3, operands and '=' 4, '[' 5.
// Unknown text is 10 and empty text is -1.
int MACRO::Precedence(std::string_view token) {
  if (token.empty()) {
    return -1;
  }
  const char c = token[0];
  if (c == ']') {
    return 0;
  }
  if (c == '+' || c == '-') {
    return 1;
  }
  if (c == '*' || c == '/') {
    return 2;
  }
  if (c == Style.ReferenceMark || c == '=' || IsDigit(c)) {
    return 4;
  }
  if (c == '[') {
    return 5;
  }
  return FindKeyword(token) >= 0 ? 3 : 10;
}
