// Any text file read as the points its X and Y words give, such as an NC program.
#pragma once

#include <string>

#include "document/document.h"

// Registers a point for every line holding an X or a Y; a coordinate a line lacks keeps its
// value from the line before. 0 when the file does not open; 0 with the reason when it is no
// text (a NUL, or a control byte other than tab, line ends and form feed, before the byte 26
// that ends a text) or when five lines without either letter come before the first point; else
// 1, also when it holds no point (an empty file, a few lines without the letters).
int ReadXYTextFile(TCal* doc, const char* path, std::string* reason = nullptr);

// Finds the letter in line (not as part of a double-byte character) and reads the number after
// it: an optional minus sign, then digits and points. False when the letter is missing.
bool ReadAxisValue(char letter, const char* line, double* value);
