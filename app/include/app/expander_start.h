// The macro expander ruvelant as the workbench starts it.
#pragma once

#include <string>
#include <vector>

// File name of the expander program.
inline constexpr char kExpanderProgram[] = "ruvelant";

// The expander in the macro folder when it is there, else the one in programFolder; empty when
// neither exists.
std::string ExpanderProgramPath(const std::string& macroDir, const std::string& programFolder);

// Its arguments: the source NC file, the output "outputmac.ncd", "d" and the macro folder.
std::vector<std::string> ExpanderArguments(const std::string& sourceFile,
                                           const std::string& macroDir);
