// prepare-checksums OUT.cpp FUNCTION NAME SYMBOL FILE [NAME SYMBOL FILE...]:
// writes the C++ source of FUNCTION, which returns every part NAME, linked
// between the symbols SYMBOL_begin and SYMBOL_end from FILE, with the size
// and checksum FILE has now. Each part is one triple, so a new part of the
// data is one more entry where the build calls this. OUT is replaced in one
// step, so that a failed run never leaves half a source for the build.
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "atomic_file.h"
#include "data_parts.h"

namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return bytes;
}

// A symbol or a part's name goes into the source as it is: only letters,
// digits and a few signs are taken.
void CheckWord(const std::string& word, const char* allowed_signs) {
  if (word.empty()) throw std::runtime_error("an empty name");
  for (const char c : word)
    if (!std::isalnum(static_cast<unsigned char>(c)) &&
        std::string_view(allowed_signs).find(c) == std::string_view::npos)
      throw std::runtime_error("a name that cannot stand in the source: " + word);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6 || (argc - 3) % 3 != 0) {
    std::fprintf(
        stderr,
        "usage: prepare-checksums OUT.cpp FUNCTION NAME SYMBOL FILE [NAME SYMBOL FILE...]\n");
    return 2;
  }
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    CheckWord(args[1], "_");
    std::ostringstream symbols, parts;
    for (std::size_t i = 2; i < args.size(); i += 3) {
      const std::string &name = args[i], &symbol = args[i + 1];
      CheckWord(name, "._-");
      CheckWord(symbol, "_");
      const std::string bytes = ReadWhole(args[i + 2]);
      char numbers[64];
      std::snprintf(numbers, sizeof numbers, "%zuu, 0x%016" PRIx64 "u", bytes.size(),
                    literak::PartChecksum(bytes));
      symbols << "extern const char " << symbol << "_begin[];\nextern const char " << symbol
              << "_end[];\n";
      parts << "      {\"" << name << "\", Bytes(" << symbol << "_begin, " << symbol << "_end), "
            << numbers << "},\n";
    }
    const std::string source =
        "// Written by prepare-checksums at build time from the files linked in.\n"
        "#include <vector>\n\n#include \"data_parts.h\"\n\nextern \"C\" {\n" +
        symbols.str() + "}\n\nnamespace literak {\n\nstd::vector<DataPart> " + args[1] +
        "() {\n  const auto Bytes = [](const char* begin, const char* end) {\n"
        "    return std::string_view(begin, static_cast<std::size_t>(end - begin));\n  };\n"
        "  return {\n" +
        parts.str() + "  };\n}\n\n}  // namespace literak\n";
    literak::prepare::WriteFileAtomically(args[0], source);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "prepare-checksums: %s\n", error.what());
    return 1;
  }
  return 0;
}
