#include "executable_copy.h"

#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace literak {
namespace {

struct Lookup {
  std::uintptr_t address = 0;
  std::size_t size = 0;
  std::optional<std::uint64_t> file_offset;
};

// Finds the loaded segment of the program itself that holds the bytes, and
// from it their place in the file. Shared libraries are passed over: their
// file is not /proc/self/exe.
int FindInProgram(dl_phdr_info* info, std::size_t, void* data) {
  auto& lookup = *static_cast<Lookup*>(data);
  const bool is_program = info->dlpi_name == nullptr || info->dlpi_name[0] == '\0';
  if (!is_program) return 0;
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD) continue;
    const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
    // Only bytes the file holds: p_memsz may go on past them as zeroes.
    const std::uintptr_t end = begin + segment.p_filesz;
    if (lookup.address >= begin && lookup.address + lookup.size <= end) {
      lookup.file_offset = segment.p_offset + (lookup.address - begin);
      return 1;
    }
  }
  return 1;  // the program comes first; the rest are libraries
}

}  // namespace

bool AgreesAtBothEnds(std::string_view copy, std::string_view linked) {
  const std::size_t n = std::min<std::size_t>(linked.size(), 64);
  return copy.size() == linked.size() && std::memcmp(copy.data(), linked.data(), n) == 0 &&
         std::memcmp(copy.data() + copy.size() - n, linked.data() + linked.size() - n, n) == 0;
}

std::optional<TextPages> ReadFromExecutable(std::string_view linked) {
  if (linked.empty()) return std::nullopt;
  Lookup lookup{reinterpret_cast<std::uintptr_t>(linked.data()), linked.size(), std::nullopt};
  dl_iterate_phdr(FindInProgram, &lookup);
  if (!lookup.file_offset) return std::nullopt;
  // /proc/self/exe opens the file this process runs, even when an update has
  // since put another file at its path.
  const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<TextPages> copy = TextPages::StartReading(fd, *lookup.file_offset, linked.size());
  close(fd);
  return copy;
}

}  // namespace literak
