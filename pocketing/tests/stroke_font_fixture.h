// A small stroke font typed for the tests: grid points (x, y) written as the font's codes.
#pragma once

#include <string>
#include <vector>

// Codes: pen-up x "!"+x (x < 6), "("+(x-6); pen-down x "@"+x; x without drawing "`"+x; pen-up
// y 0xA0+y; pen-down y 0xC0+y.
inline const std::vector<std::string> kTestFontLines = {
    "0041 #\xAAT",                         // A: (2,10), along to (20,10)
    "0049 $\xA1\xD4",                      // I: (3,1), up to (3,20)
    "004C !\xB4\xC0Jn\xCA",                // L: (0,20) to (0,0) to (10,0) to (14,10)
    "0054 !\xBE^'\\/\xC0",                 // T: (0,30) to (29,30), lift, (13,30) to (13,0)
    "0037 (\xA5~\xC5",                     // 7: (6,5); x back to 0, lift; (0,5) to (6,5)
    "0044 J",                              // D: draws at once, to (10,0)
    "0020 '",                              // space: draws nothing
    "2422 !\xA1g\xC2",                     // hiragana a: (0,1) to (7,2)
    "00B1 #\xA3\xC6",                      // half-width katakana a: (2,3) to (2,6)
    "0041 $\xA1\xD4",                      // a second A, never used
    "0058 !\xA1" + std::string(298, 'A'),  // X: 299 pieces to (1,1), 255 bytes read
    "0030",                                // 0: no word follows
};
