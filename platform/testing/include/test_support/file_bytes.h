// Whole files as bytes.
#pragma once

#include <string>
#include <vector>

// The bytes of a file; empty when it cannot be read.
std::string ReadBytes(const std::string& path);
// Replaces the file with exactly these bytes.
void WriteBytes(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);

// Text with every "\n" turned into CR LF: the line ends of the files written.
std::string Crlf(const std::string& text);
// The lines, each ended by CR LF.
std::string CrlfLines(const std::vector<std::string>& lines);
// Random bytes, the same for the same length on every run.
std::string RandomBytes(size_t length);
