// Sub-program generators for explicit-move lines that hold a keyword ("ccw1", "key1", "poket1",
// ...): each writes the NC lines that machine a circle, key-way or pocket at one hole, with
// its sizes taken from the address letters of the filled line.
#pragma once

#include <string>
#include <string_view>

// Number after the first occurrence of the letter; 0 when the letter is absent. False, with the
// reason in error when given, when the letter is not followed by a number.
bool ParseLetterValue(std::string_view line, char letter, double& value, std::string* error);

// Every generator appends its block to out and returns true; false, with the reason in error
// when given, when a letter does not convert or the passes cannot be made (out is then
// unusable).
// dec3 prints numbers with three decimals, else with six.
bool WriteKeyStep(std::string& out, std::string_view line, double initz, bool dec3,
                  std::string* error);
bool WriteKeyRamping(std::string& out, std::string_view line, double initz, bool dec3,
                     std::string* error);
bool WriteKeyPlunge(std::string& out, std::string_view line, double initz, bool dec3,
                    std::string* error);
bool WriteKeyFine(std::string& out, std::string_view line, double initz, bool dec3,
                  std::string* error);
bool WriteKeyFineRamp(std::string& out, std::string_view line, double initz, bool dec3,
                      std::string* error);
bool WriteCircle(std::string& out, std::string_view line, double initz, bool dec3, bool ccw,
                 std::string* error);
bool WriteCircleRamping(std::string& out, std::string_view line, double initz, bool dec3, bool ccw,
                        std::string* error);
bool WriteCircleNuki(std::string& out, std::string_view line, double initz, bool dec3, bool ccw,
                     std::string* error);
// The pocket generators always print three decimals.
bool WritePoket(std::string& out, std::string_view line, double initz, bool dec3,
                std::string* error);
bool WritePoketNuki(std::string& out, std::string_view line, double initz, bool dec3,
                    std::string* error);

enum class KeywordResult { None, Written, Failed };

// Runs the generator of the first keyword found in the line ("ccw1" before "cw1", ...).
// None when the line holds no keyword; Failed, with the keyword and the generator's reason in
// error when given, when the generator stopped.
KeywordResult WriteKeywordProgram(std::string& out, std::string_view line, double initz, bool dec3,
                                  std::string* error);
