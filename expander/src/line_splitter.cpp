// Splitting a source line into the token slots.
#include <algorithm>
#include <cstring>

#include "expander/macro.h"
#include "expander/macro_log.h"
#include "macro_text.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

namespace {

bool EndsLine(char c) {
  return c == '\0' || c == '\n';
}

// A tab reads as a blank.
char SourceChar(char c) {
  return c == '\t' ? ' ' : c;
}

// Outside comments a line holds printable characters and tabs only.
bool IsAccepted(char c) {
  return IsPrintable(SourceChar(c));
}

bool IsPieceNumberChar(char c) {
  return IsDigit(c) || c == '.' || c == ',';
}

// Copies characters into a destination while there is room; the length counts them all.
class PieceWriter {
 public:
  explicit PieceWriter(std::span<char> destination) : Destination(destination) {}
  void Put(char c) {
    if (Length + 1 < Destination.size()) {
      Destination[Length] = c;
    }
    ++Length;
  }
  // The part of the destination after what was written so far.
  std::span<char> Rest() const { return Destination.subspan(std::min(Length, Destination.size())); }
  void Skip(size_t length) { Length += length; }
  int Finish() {
    if (!Destination.empty()) {
      Destination[std::min(Length, Destination.size() - 1)] = '\0';
    }
    return static_cast<int>(Length);
  }

 private:
  std::span<char> Destination;
  size_t Length = 0;
};

// A letter, or a letter and a minus, whose value is the bracket group that follows.
bool IsAddressPrefix(char first, char second, size_t length) {
  return IsLetter(first) && (length == 1 || (length == 2 && second == '-'));
}

// An NC word stands as a token of its own. A minus and a number is one only where a new
// token starts; inside a statement it continues the expression.
bool IsWordPiece(std::string_view piece, bool startsToken) {
  const char first = CharAt(piece, 0);
  if (!IsDigit(CharAt(piece, 1))) {
    return false;
  }
  return IsLetter(first) || (first == '-' && startsToken);
}

}  // namespace

int MACRO::ScanBracket(std::string_view line, size_t& position, std::span<char> destination) {
  PieceWriter piece(destination);
  int depth = 0;
  while (position < line.size() && IsAccepted(line[position])) {
    const char c = SourceChar(line[position++]);
    piece.Put(c);
    if (c == '[') {
      ++depth;
    } else if (c == ']' && --depth <= 0) {
      break;
    }
  }
  return piece.Finish();
}

int MACRO::ScanParen(std::string_view line, size_t& position, std::span<char> destination) {
  PieceWriter piece(destination);
  while (position < line.size() && line[position] != '\0' && line[position] != '\n') {
    const char c = line[position++];
    piece.Put(c);
    if (c == ')') {
      break;
    }
  }
  return piece.Finish();
}

int MACRO::ScanPiece(std::string_view line, size_t& position, std::span<char> destination,
                     bool everyBracketEndsPiece) {
  PieceWriter piece(destination);
  const size_t start = position;
  bool afterNumber = false;
  while (position < line.size() && IsAccepted(line[position])) {
    const char c = SourceChar(line[position]);
    if (IsPieceNumberChar(c)) {
      afterNumber = true;
    } else if (afterNumber) {
      break;
    } else if (c == '[') {
      const size_t before = position - start;
      const bool endsPiece =
          everyBracketEndsPiece || IsAddressPrefix(line[start], CharAt(line, start + 1), before);
      piece.Skip(ScanBracket(line, position, piece.Rest()));
      if (endsPiece) {
        break;
      }
      continue;
    }
    piece.Put(c);
    ++position;
  }
  return piece.Finish();
}

int MACRO::ScanOperand(std::string_view line, size_t& position, std::span<char> destination) {
  return ScanPiece(line, position, destination, false);
}

namespace {

// Places pieces into the token slots, refusing what does not fit.
class TokenFiller {
 public:
  TokenFiller(TokenSlots& slots, std::string_view line) : Slots(slots), Line(line) {
    for (TokenSlot& slot : Slots) {
      slot[0] = '\0';
    }
  }
  bool Start(std::string_view piece) {
    if (Count == kTokenSlotCount - 1) {
      LogWithText("too many tokens ", Line);
      return false;
    }
    if (piece.size() >= kTokenSize) {
      LogWithText("token too long ", piece);
      return false;
    }
    CopyField(Slots[Count++].data(), kTokenSize, piece);
    return true;
  }
  bool Append(std::string_view piece) {
    TokenSlot& token = Slots[Count - 1];
    const std::string joined = std::string(View(token)) + std::string(piece);
    if (joined.size() >= kTokenSize) {
      LogWithText("token too long ", joined);
      return false;
    }
    CopyField(token.data(), kTokenSize, joined);
    return true;
  }
  int Count = 0;

 private:
  TokenSlots& Slots;
  std::string_view Line;
};

}  // namespace

int MACRO::SplitTokens(std::string_view line, TokenSlots& slots) {
  line = line.substr(0, std::min<size_t>(line.size(), kLineLength));
  TokenFiller tokens(slots, line);
  // A new token starts at the line's start and after an NC word or a comment.
  bool startsToken = true;
  size_t position = 0;
  while (position < line.size()) {
    const char c = SourceChar(line[position]);
    if (c == ' ') {
      ++position;
      continue;
    }
    if (EndsLine(c)) {
      break;
    }
    if (!IsPrintable(c)) {
      LogWithText(FormatText("character 0x%02X not accepted in line ", c & 0xff),
                  line.substr(0, line.find('\n')));
      return kSplitFailed;
    }
    char buffer[kTextBufferSize];
    const bool comment = c == '(';
    const int length =
        comment ? ScanParen(line, position, buffer) : ScanOperand(line, position, buffer);
    const std::string_view piece(buffer, std::min<size_t>(length, kTextBufferSize - 1));
    const bool word = !comment && IsWordPiece(piece, startsToken);
    const bool appends = !comment && !word && !startsToken &&
                         std::strchr(Style.PieceAppendStarts, piece[0]) != nullptr;
    if (!(appends ? tokens.Append(piece) : tokens.Start(piece))) {
      return kSplitFailed;
    }
    startsToken = comment || word;
  }
  return tokens.Count - 1;
}
