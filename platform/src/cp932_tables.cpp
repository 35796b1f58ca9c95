/*
 * Builds the lookup tables of Cp932Tables once, by asking glibc's iconv about every CP932 byte,
 * every byte pair after a lead byte and every code point below 0x10000, each through a Converter
 * that owns one iconv descriptor. Get builds the single instance on first use. If either converter
 * cannot be opened, the constructor returns early and Ready stays false. Code points from 0x10000
 * up are not tabled; SupplementaryBytes converts them one at a time. SingleByteCodePoints keeps
 * one decode table per character set name behind a mutex.
 */
#include "cp932_tables.h"

#include <iconv.h>

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>

namespace {

constexpr size_t kMaxCp932Bytes = 2;

// One iconv converter for the life of a table build.
class Converter {
 public:
  Converter(const char* to, const char* from) : Descriptor(iconv_open(to, from)) {}
  ~Converter() {
    if (Ready()) {
      iconv_close(Descriptor);
    }
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Ready() const { return Descriptor != reinterpret_cast<iconv_t>(-1); }

  // Converts the bytes of one character into out; 0 on success, else iconv's errno (EINVAL for
  // bytes that only begin a character).
  int Convert(const char* in, size_t inLength, std::string& out) {
    // Sixteen bytes hold one character's output in UTF-32LE or CP932; longer output makes iconv
    // fail with E2BIG, which is returned like any other errno.
    char buffer[16];
    char* input = const_cast<char*>(in);
    char* output = buffer;
    size_t outLeft = sizeof(buffer);
    // Resets the shift state first, so that nothing left from the previous character changes how
    // this one converts.
    iconv(Descriptor, nullptr, nullptr, nullptr, nullptr);
    if (iconv(Descriptor, &input, &inLength, &output, &outLeft) == static_cast<size_t>(-1)) {
      return errno;
    }
    // A character set that holds a character back to combine it with the next gives it now.
    iconv(Descriptor, nullptr, nullptr, &output, &outLeft);
    out.assign(buffer, output - buffer);
    return 0;
  }

 private:
  iconv_t Descriptor;
};

// Reads four UTF-32LE bytes, lowest first: bytes 41 30 00 00 give 0x3041. Any other length, such
// as output of two code points, gives kNoCharacter.
char32_t FromUtf32(const std::string& bytes) {
  if (bytes.size() != 4) {
    return kNoCharacter;
  }
  char32_t codePoint = 0;
  for (int i = 3; i >= 0; --i) {
    codePoint = codePoint << 8 | static_cast<unsigned char>(bytes[i]);
  }
  return codePoint;
}

std::string ToUtf32(char32_t codePoint) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) {
    bytes[i] = static_cast<char>(codePoint >> (8 * i) & 0xFF);
  }
  return bytes;
}

// The CP932 code of converted bytes: one byte as it is, two as lead * 256 + trail.
uint16_t CodeOf(const std::string& bytes) {
  // Empty output means iconv accepted the code point but wrote nothing; CodeBytes later turns this
  // into zero bytes.
  if (bytes.empty()) {
    return kDroppedCp932Code;
  }
  if (bytes.size() == 1) {
    return static_cast<unsigned char>(bytes[0]);
  }
  // Two bytes 0x82 0xA0 give 0x82A0; output longer than two bytes is no CP932 code.
  if (bytes.size() == kMaxCp932Bytes) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[0]) << 8 |
                                 static_cast<unsigned char>(bytes[1]));
  }
  return kNoCp932Code;
}

}  // namespace

// A function-local static is built once, and concurrent first calls wait for that one build.
const Cp932Tables& Cp932Tables::Get() {
  static const Cp932Tables tables;
  return tables;
}

Cp932Tables::Cp932Tables() {
  Converter decode("UTF-32LE", "CP932");
  Converter encode("CP932", "UTF-32LE");
  if (!decode.Ready() || !encode.Ready()) {
    return;
  }
  std::string converted;
  // A byte that iconv rejects with EINVAL only starts a character, so it is a lead byte and all
  // 256 trail bytes are tried with it; any other failure makes the byte None.
  for (int byte = 0; byte < 256; ++byte) {
    const char single = static_cast<char>(byte);
    const int error = decode.Convert(&single, 1, converted);
    Singles[byte] = error == 0 ? FromUtf32(converted) : kNoCharacter;
    Kinds[byte] = error == EINVAL                 ? Cp932Byte::Lead
                  : Singles[byte] == kNoCharacter ? Cp932Byte::None
                                                  : Cp932Byte::Character;
    if (Kinds[byte] != Cp932Byte::Lead) {
      continue;
    }
    for (int trail = 0; trail < 256; ++trail) {
      const char pair[2] = {single, static_cast<char>(trail)};
      if (decode.Convert(pair, 2, converted) == 0) {
        Doubles[byte * 256 + trail] = FromUtf32(converted);
      }
    }
  }
  // Code points that iconv rejects keep kNoCp932Code from the vector's initial fill.
  for (char32_t codePoint = 0; codePoint < kFirstSupplementary; ++codePoint) {
    const std::string utf32 = ToUtf32(codePoint);
    if (encode.Convert(utf32.data(), utf32.size(), converted) == 0) {
      Codes[codePoint] = CodeOf(converted);
    }
  }
  // Set last, so that Ready is true only once every table is filled.
  TablesBuilt = true;
}

// Uses a converter per thread because iconv descriptors carry state while the tables are shared.
// Also returns -1 when the tables were never built.
int Cp932Tables::SupplementaryBytes(char32_t codePoint, char* out) const {
  // CP932 has no character beyond the first plane; iconv drops a few of them.
  thread_local Converter encode("CP932", "UTF-32LE");
  std::string converted;
  const std::string utf32 = ToUtf32(codePoint);
  if (!TablesBuilt || !encode.Ready() ||
      encode.Convert(utf32.data(), utf32.size(), converted) != 0) {
    return -1;
  }
  return CodeBytes(CodeOf(converted), out);
}

const std::array<char32_t, 256>* SingleByteCodePoints(const char* charset) {
  // The lock covers both lookup and build, so each set is built once even under concurrent calls.
  // Entries are never erased, so returned pointers stay valid.
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<std::array<char32_t, 256>>> known;
  std::lock_guard<std::mutex> lock(mutex);
  auto found = known.find(charset);
  if (found != known.end()) {
    return found->second.get();
  }
  std::unique_ptr<std::array<char32_t, 256>> codePoints;
  Converter decode("UTF-32LE", charset);
  if (decode.Ready()) {
    codePoints = std::make_unique<std::array<char32_t, 256>>();
    std::string converted;
    for (int byte = 0; byte < 256; ++byte) {
      const char single = static_cast<char>(byte);
      (*codePoints)[byte] =
          decode.Convert(&single, 1, converted) == 0 ? FromUtf32(converted) : kNoCharacter;
    }
  }
  // An unknown set is stored as a null entry, so iconv_open is not tried for it again.
  return (known[charset] = std::move(codePoints)).get();
}
