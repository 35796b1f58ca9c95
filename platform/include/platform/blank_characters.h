// The sets of blank characters that the readers skip between words.
#pragma once

// Space or tab: the blanks between the words of a line.
inline bool IsSpaceOrTab(char c) {
  return c == ' ' || c == '\t';
}

// The C locale's white space: space, tab, CR, LF, vertical tab and form feed.
inline bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
