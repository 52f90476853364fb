// prepare-index LIST INDEX: writes the prepared index of the stored word
// list LIST to INDEX, for the build to link beside the list. The file is
// written beside INDEX and renamed over it, so that a failed run never
// leaves half an index for the link.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "prepared_index_builder.h"
#include "stored_text.h"
#include "word_list.h"

namespace {

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + temporary);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0)
    throw std::runtime_error("cannot rename " + temporary + ": " + std::strerror(errno));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: prepare-index LIST INDEX\n");
    return 2;
  }
  try {
    const std::string stored = ReadFile(argv[1]);
    literak::WordList list;
    list.Take(literak::StoredText::Borrowed(stored));
    const std::string index = literak::BuildPreparedIndex(list);
    WriteFile(argv[2], index);
    std::printf("%s: %zu lines, index of %zu bytes\n", argv[2], list.Count(), index.size());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "prepare-index: %s\n", error.what());
    return 1;
  }
  return 0;
}
