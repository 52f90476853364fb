#include "program_file.h"

#include <link.h>

#include <cstddef>

namespace literak {
namespace {

struct Lookup {
  std::uintptr_t address = 0;
  std::size_t size = 0;
  std::optional<std::uint64_t> file_offset;
};

// Finds the loaded segment of the program itself that holds the bytes, and
// from it their place in the file. Shared libraries are passed over: their
// file is not the program's.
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

std::optional<std::uint64_t> OffsetInProgramFile(std::string_view linked) {
  if (linked.empty()) return std::nullopt;
  Lookup lookup{reinterpret_cast<std::uintptr_t>(linked.data()), linked.size(), std::nullopt};
  dl_iterate_phdr(FindInProgram, &lookup);
  return lookup.file_offset;
}

}  // namespace literak
