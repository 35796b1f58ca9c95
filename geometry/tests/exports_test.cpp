// The built library exports exactly its 61 functions under their C names.
#include <dlfcn.h>
#include <elf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kExports[] = {
    "_hanbetucc", "_hanbetucl", "_hanbetucp", "_plwhitch", "_Onthisp",    "_Onthisl",
    "_Onthisc",   "_pplength",  "_pllength",  "_sslength", "_d_pllength", "_d_sslength",
    "_ppangle",   "_langle",    "_kaijou",    "_ss",       "_sr",         "_nodecl",
    "_rr",        "_nodecc",    "_contcc",    "_contcl",   "_sr2",        "_rp",
    "_rpx",       "_rpy",       "_spx",       "_spy",      "_spp",        "_pbend",
    "_sl",        "_sd",        "_ppp",       "_prpr",     "_pr",         "_prr",
    "_rr2",       "_rrr",       "_srr",       "_rsr",      "_srs",        "_rchanf",
    "_chanf",     "_chanfrr",   "_chanfsr",   "_ssdiv",    "_moveorgp",   "_moveorgc",
    "_moveorgl",  "_roundp",    "_roundc",    "_roundl",   "_pmirror",    "_cmirror",
    "_lmirror",   "_dividl",    "_dividc",    "_ssrr",     "_sssr",       "_srrr",
    "_rrrr",
};

// Reads a whole file; empty when it cannot be read.
std::vector<unsigned char> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Copies a T out of `bytes` at `offset`; false when it does not fit.
template <typename T>
bool ReadAt(const std::vector<unsigned char>& bytes, uint64_t offset, T* out) {
  if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) {
    return false;
  }
  std::memcpy(out, bytes.data() + offset, sizeof(T));
  return true;
}

// Names of the functions a 64-bit ELF shared object defines in its dynamic symbol table, that
// is, the functions it exports. `ok` is false when the file is not such an object or is cut.
std::set<std::string> ExportedFunctions(const std::vector<unsigned char>& elf, bool* ok) {
  std::set<std::string> names;
  *ok = false;
  Elf64_Ehdr header;
  if (!ReadAt(elf, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr)) {
    return names;
  }
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  for (size_t i = 0; i < sections.size(); ++i) {
    if (!ReadAt(elf, header.e_shoff + i * sizeof(Elf64_Shdr), &sections[i])) {
      return names;
    }
  }
  for (const Elf64_Shdr& table : sections) {
    if (table.sh_type != SHT_DYNSYM || table.sh_entsize != sizeof(Elf64_Sym) ||
        table.sh_link >= sections.size()) {
      continue;
    }
    const Elf64_Shdr& strings = sections[table.sh_link];
    for (uint64_t off = 0; off + sizeof(Elf64_Sym) <= table.sh_size; off += sizeof(Elf64_Sym)) {
      Elf64_Sym sym;
      if (!ReadAt(elf, table.sh_offset + off, &sym) || sym.st_name >= strings.sh_size) {
        return names;
      }
      const int type = ELF64_ST_TYPE(sym.st_info);
      const int bind = ELF64_ST_BIND(sym.st_info);
      const bool function = type == STT_FUNC || type == STT_GNU_IFUNC;
      const bool visible = bind == STB_GLOBAL || bind == STB_WEAK;
      if (!function || !visible || sym.st_shndx == SHN_UNDEF) {
        continue;
      }
      const uint64_t start = strings.sh_offset + sym.st_name;
      const uint64_t end = strings.sh_offset + strings.sh_size;
      if (end > elf.size()) {
        return names;
      }
      const auto first = elf.begin() + start;
      const auto last = std::find(first, elf.begin() + end, '\0');
      names.emplace(first, last);
    }
    *ok = true;
  }
  return names;
}

TEST(ExportsTest, EveryExportResolvesByItsCName) {
  void* library = dlopen(TANGREL_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  for (const char* name : kExports) {
    EXPECT_NE(dlsym(library, name), nullptr) << name;
  }
  dlclose(library);
}

// The record builders are linked into the library but stay hidden: neither their C++ names
// nor plain C names resolve.
TEST(ExportsTest, RecordBuildersAreNotExported) {
  void* library = dlopen(TANGREL_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  for (const char* name :
       {"_Z14LineFromPointsP4LINE6LPointS1_i", "_Z9CopyPointP6LPointPKS_", "_ZN6CIRCLEC1Edddi",
        "_Z10PolarAngledd", "_Z20LineFromCoefficientsP4LINEdddi", "LineFromPoints"}) {
    EXPECT_EQ(dlsym(library, name), nullptr) << name;
  }
  dlclose(library);
}

// Only the 61 are exported. The sanitizer builds need no exception here: the sanitizer
// runtimes are shared libraries that the library only imports from (their symbols are
// undefined in its table), and the instrumentation adds only local functions.
TEST(ExportsTest, NoOtherFunctionIsExported) {
  const std::vector<unsigned char> elf = ReadFile(TANGREL_PATH);
  ASSERT_FALSE(elf.empty()) << TANGREL_PATH;
  bool ok = false;
  const std::set<std::string> exported = ExportedFunctions(elf, &ok);
  ASSERT_TRUE(ok) << "no dynamic symbol table in " << TANGREL_PATH;
  const std::set<std::string> expected(std::begin(kExports), std::end(kExports));
  ASSERT_EQ(expected.size(), 61u);
  EXPECT_EQ(exported, expected);
}

}  // namespace
