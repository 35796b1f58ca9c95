// printf/scanf-style formatting and parsing with "." as the decimal point in any locale.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatTextV(const char* format, va_list args);
// sscanf with the C locale; returns what sscanf returns.
int ScanText(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));
// Whole-text number conversions: false when the text is not one number.
bool ParseDouble(std::string_view text, double& value);
bool ParseInt(std::string_view text, int& value);
// The plain decimal at the start of text: an optional "-" and at most 19 digits with at most one
// "." among them, no exponent, whose value one division gives exactly rounded. Returns its length
// and sets value; 0, value untouched, when the text starts otherwise (the full conversions above
// and below take it).
size_t ShortDecimal(std::string_view text, double& value);
// An optional "-" and one to nine digits at the start of text that no further digit follows.
// Returns its length and sets value; 0, value untouched, when the text starts otherwise.
size_t ShortInteger(std::string_view text, int& value);
// Leading number as atof/atoi read it (0 when none).
double LeadingDouble(const char* text);
// The same for a text that ends where the view ends.
double LeadingDouble(std::string_view text);
int LeadingInt(const char* text);
