/*
 * Turns an NC line that names a keyword into generated program text. WriteKeywordProgram tests the
 * words of kKeywords in table order and runs the generator of the first word found as whole
 * characters in the line. That generator appends to out. The result tells the caller whether the
 * line was a keyword line, was written, or failed. A failing generator's message is prefixed with
 * its keyword. The ccw/cw lambdas differ only in the direction flag they pass on.
 */
#include <string>

#include "character_scan.h"
#include "holes/keyword_programs.h"
#include "platform/write_failure.h"

namespace {

using Generator = bool (*)(std::string&, std::string_view, double, bool, std::string*);

// Pairs a keyword with the generator run for lines that contain it.
struct Keyword {
  const char* Word;
  Generator Write;
};

// In test order: each word that is contained in another comes after it.
const Keyword kKeywords[] = {
    {"ccw1", [](std::string& o, std::string_view l, double z, bool d,
                std::string* e) { return WriteCircle(o, l, z, d, true, e); }},
    {"cw1", [](std::string& o, std::string_view l, double z, bool d,
               std::string* e) { return WriteCircle(o, l, z, d, false, e); }},
    {"ccwhelical", [](std::string& o, std::string_view l, double z, bool d,
                      std::string* e) { return WriteCircleRamping(o, l, z, d, true, e); }},
    {"cwhelical", [](std::string& o, std::string_view l, double z, bool d,
                     std::string* e) { return WriteCircleRamping(o, l, z, d, false, e); }},
    {"ccwnuki", [](std::string& o, std::string_view l, double z, bool d,
                   std::string* e) { return WriteCircleNuki(o, l, z, d, true, e); }},
    {"cwnuki", [](std::string& o, std::string_view l, double z, bool d,
                  std::string* e) { return WriteCircleNuki(o, l, z, d, false, e); }},
    {"key1", WriteKeyStep},
    {"keyramp", WriteKeyRamping},
    {"keyplunge", WriteKeyPlunge},
    {"keyfinramp", WriteKeyFineRamp},
    {"keyfin", WriteKeyFine},
    {"poket1", WritePoket},
    {"poket2", WritePoketNuki},
};

}  // namespace

KeywordResult WriteKeywordProgram(std::string& out, std::string_view line, double initz, bool dec3,
                                  std::string* error) {
  for (const Keyword& keyword : kKeywords) {
    // The table order matters here because the first word found wins: "ccw1" must be tested before
    // "cw1", or a "ccw1" line would run the clockwise circle.
    if (FindWholeCharacters(line, keyword.Word) == std::string_view::npos) {
      continue;
    }
    // The generator writes into a local message so the reported error can name the keyword, e.g.
    // "ccw1: <message>".
    std::string message;
    if (!keyword.Write(out, line, initz, dec3, &message)) {
      Fail(error, std::string(keyword.Word) + ": " + message);
      return KeywordResult::Failed;
    }
    // Only one keyword's program is written per line, even if later words also occur in it.
    return KeywordResult::Written;
  }
  // None means no keyword occurs, so the caller handles the line some other way.
  return KeywordResult::None;
}
