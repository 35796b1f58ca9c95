// NC templates: ";" breaks lines, slots such as "T?", "ZINI" or "TOOL" are filled at output.
#pragma once

#include <string>
#include <string_view>

class TextFileWriter;

// NC number text: rounded to the decimals, trailing zeros cut down to one ("5.0"), zero as "0".
std::string FormatNumber(double value, int decimals);
// The value the text of FormatNumber reads back as.
double FormattedValue(double value, int decimals);

// Appends the template to the text with each ";" as a line break; no break is added at the end.
void WriteTemplateLines(std::string& out, std::string_view templ);
// The same for a text file being written.
void PutTemplateLines(TextFileWriter& out, std::string_view templ);

// Removes every "?" together with the character before it.
void RemoveUnusedSlots(std::string& line);

// Each filler replaces the first occurrence of the slot word by the slot's letter and the value;
// false, with the line unchanged, when the slot word does not occur.
// The value -1 removes the slot word.
bool FillSlot(std::string& line, std::string_view slot, int value);
// An empty text removes the slot word.
bool FillSlotText(std::string& line, std::string_view slot, std::string_view text);
// With noLetter the value replaces the slot alone; an empty value removes the slot word.
bool FillSlotString(std::string& line, std::string_view slot, std::string_view value,
                    bool noLetter);
// The number with 4 decimals.
bool FillSlotNumber(std::string& line, std::string_view slot, double value);
