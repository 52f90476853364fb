// Loading a word list the way it is read from a file, through the real
// reader thread and splitter, with the reads cut short and the file ending
// (or failing) early where the input says. The list must either hold
// exactly the lines of the text up to its first NUL, or refuse the load
// with a StorageError and keep the lines it had; the copy of a built-in
// list, which has the linked bytes to finish from, never fails. The same
// bytes in a real file must give the same lines.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "loading.h"
#include "reference_split.h"
#include "scripted_source.h"
#include "storage_error.h"
#include "word_list.h"

namespace {

using literak::StorageError;
using literak::StoredText;
using literak::WordList;
using literak::fuzz::ReferenceSplit;
using literak::testing::ScriptedSource;

bool HoldsExactly(const WordList& list, const std::vector<std::string_view>& lines) {
  if (list.Count() != lines.size()) return false;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (list.Line(i) != lines[i]) return false;
  return true;
}

// The text through a memory file, read as a word-list file is.
void CheckRealFile(std::string_view text, const std::vector<std::string_view>& expected) {
  const int fd = memfd_create("storage_fuzzer", MFD_CLOEXEC);
  FUZZ_CHECK(fd >= 0);
  FUZZ_CHECK(write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()));
  WordList list;
  list.Take(literak::ReadWordListFile("/proc/self/fd/" + std::to_string(fd)));
  close(fd);
  FUZZ_CHECK(HoldsExactly(list, expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Header: a flags byte, four read sizes, two bytes for where the source
  // ends; the rest is the text.
  constexpr std::size_t kHeader = 7;
  if (size < kHeader) return 0;
  const std::uint8_t flags = data[0];
  ScriptedSource::Script script;
  for (std::size_t k = 1; k <= 4; ++k) script.read_sizes.push_back(data[k]);
  const std::string text(reinterpret_cast<const char*>(data + kHeader), size - kHeader);
  const std::size_t cut = static_cast<std::size_t>(data[5] | (data[6] << 8));
  if ((flags & 1) != 0) script.ends_after = cut;
  script.fails = (flags & 2) != 0;
  const bool with_fallback = (flags & 4) != 0;

  const std::vector<std::string_view> expected = ReferenceSplit(text);
  // The text ends at its first NUL; a source that stops before delivering
  // it (or the last byte) has cut the text short.
  const std::size_t nul = text.find('\0');
  const std::size_t needed = nul == std::string::npos ? text.size() : nul + 1;
  const bool cut_short = script.ends_after < needed;

  WordList list;
  list.Take(StoredText::Borrowed("stale\nlines\n"));
  try {
    list.Take(literak::testing::ReadScripted(
        text, script, with_fallback ? std::string_view(text) : std::string_view()));
    FUZZ_CHECK(!cut_short || with_fallback);
    FUZZ_CHECK(HoldsExactly(list, expected));
  } catch (const StorageError& e) {
    FUZZ_CHECK(cut_short && !with_fallback);
    FUZZ_CHECK(std::string_view(e.what()).rfind("scripted.dict: ", 0) == 0);
    FUZZ_CHECK(list.Count() == 2 && list.Line(0) == "stale" && list.Line(1) == "lines");
  }

  if ((flags & 8) != 0) CheckRealFile(text, expected);
  return 0;
}
