// The drilling NC program of a hole job: header, one tool block per tool, program end and one
// sub-program of hole positions per machining.
#pragma once

#include <string>
#include <string_view>

#include "holes/hole_records.h"

// Writes the program to work.Post.FileName (CR LF line ends). False, with the reason in error
// (CP932 text) when given, when no machining has hole positions (no file is touched), when
// machinings with hole positions share a sub-program number (the reason names them and the
// number), when a keyword generator stopped, or when the file could not be written; the previous
// file then stays.
bool WriteHoleProgram(WORK& work, std::string* error = nullptr);

// True when the template holds one of the words G70 to G88.
bool IsCannedCycle(std::string_view code);
// True when the template holds "G74" or "G84".
bool IsTapping(std::string_view code);
