// A syntax check of the NC programs the workbench writes.
#pragma once

#include <string>

// What is wrong with the program, one line of text per fault; empty when nothing is. Every line
// ends in CR LF and is one block: "%", or words, each an address letter with a number, with
// comments in parentheses; and every arc given by I and J has its centre as far from its end as
// from its start, within 1 µm (positions absolute after G90, relative after G91).
std::string NcSyntaxFaults(const std::string& program);
