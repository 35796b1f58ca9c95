// Small hole jobs for the program writer tests.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "holes/hole_records.h"

TTOOLAT MakeStep(int t, const char* name, const char* code);

// Appends a machining with the steps and positions; returns it.
THOLE& AddMachining(WORK& work, const char* name, int callNo, std::initializer_list<TTOOLAT> steps,
                    std::initializer_list<std::pair<double, double>> positions);

// Writes the job's program to path; true when the writer succeeded.
// lines receives the file's lines, which must all end in CR LF.
bool WriteProgramLines(WORK& work, const std::string& path, std::vector<std::string>& lines,
                       std::string* error = nullptr);
