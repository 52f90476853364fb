/*
 * Reads a file in 64 KiB blocks into one string and closes it on every way out, exceptions
 * included.
 */
#include "file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "preparation_error.h"

namespace literak::prepare {

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) throw PreparationError("cannot read " + path.string() + ": " + std::strerror(errno));
  std::string bytes;
  char buffer[1 << 16];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, n);
  // fread gives 0 both at the end and on an error; without this check a partly read file would
  // pass as whole.
  if (std::ferror(file.get()))
    throw PreparationError("cannot read " + path.string() + ": " + std::strerror(errno));
  return bytes;
}

}  // namespace literak::prepare
