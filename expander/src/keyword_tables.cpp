/*
 * Two dialect keyword tables share one layout: each position is a KeywordIndex, and the call words
 * start at position 36. The tables differ at position 11 (GOTO versus GO), 30 (ACOS versus empty)
 * and 39 (G22 versus G72). Empty strings mark unused positions.
 */
#include "keyword_tables.h"

const KeywordNames kFanucMeldasKeywords = {
    "ABS",   "ATAN", "BIN",   "BCD", "COS", "DO",  "END",   "FIX", "FUP", "GT",   "GE",  "GOTO",
    "IF",    "SIN",  "SQRT",  "TAN", "LT",  "LE",  "WHILE", "AND", "EXP", "ASIN", "MOD", "ROUND",
    "SETVN", "XOR",  "LN",    "OR",  "EQ",  "NE",  "ACOS",  "",    "",    "",     "",    "",
    "G65",   "G66",  "G66.1", "G22", "M98", "G23", "G68",   "M99", "G67", "M30",  "M02"};

// Position 30 is empty here, and FindKeyword stops at the first empty name, so ACOS is never found
// in this dialect.
const KeywordNames kTosnacKeywords = {
    "ABS",   "ATAN", "BIN",   "BCD", "COS", "DO",  "END",   "FIX", "FUP", "GT",   "GE",  "GO",
    "IF",    "SIN",  "SQRT",  "TAN", "LT",  "LE",  "WHILE", "AND", "EXP", "ASIN", "MOD", "ROUND",
    "SETVN", "XOR",  "LN",    "OR",  "EQ",  "NE",  "",      "",    "",    "",     "",    "",
    "G65",   "G66",  "G66.1", "G72", "M98", "G23", "G68",   "M99", "G67", "M30",  "M02"};
