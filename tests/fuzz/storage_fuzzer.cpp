// Loading a word list the way it is read from a file, through the real
// reader thread and splitter, with the reads cut short and the file ending
// (or failing) early where the input says. The list must either hold
// exactly the lines of the text up to its first NUL, or refuse the load
// with a StorageError and keep the lines it had; the copy of a built-in
// list, which has the linked bytes to finish from, never fails. The same
// bytes in a real file must give the same lines.
//
// The same text is also loaded as an own list (plain, or a Hunspell .dic),
// as it stands or as the payload of a UTF-16 file: no stored line may be
// longer than a word or hold a byte that ends a line, and a UTF-16 list
// must give exactly the lines of the same text in UTF-8.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "loading.h"
#include "plain_list.h"
#include "reference_split.h"
#include "scramble.h"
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

// A UTF-16 payload in UTF-8, as a reference: a character without a
// Windows-1250 byte (a surrogate pair, a lone surrogate, an odd last byte,
// a byte-order mark, which UTF-8 would drop) becomes U+FFFD, which has none
// either.
std::string Utf16AsUtf8(std::string_view payload, bool little) {
  std::string out;
  auto append = [&](char32_t ch) {
    if (ch < 0x80) {
      out += static_cast<char>(ch);
    } else if (ch < 0x800) {
      out += static_cast<char>(0xC0 | ch >> 6);
      out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | ch >> 12);
      out += static_cast<char>(0x80 | (ch >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    }
  };
  auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(payload[i]),
               b = static_cast<unsigned char>(payload[i + 1]);
    return static_cast<char32_t>(little ? a | b << 8 : a << 8 | b);
  };
  std::size_t i = 0;
  for (; i + 1 < payload.size(); i += 2) {
    const char32_t ch = unit(i);
    if (ch >= 0xD800 && ch < 0xDC00 && i + 3 < payload.size() && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) < 0xE000)
      i += 2;
    append(ch >= 0xD800 && ch < 0xE000 ? 0xFFFD : ch == 0xFEFF && i == 0 ? 0xFFFD : ch);
  }
  if (i < payload.size()) append(0xFFFD);
  return out;
}

// Stores `file` as an own list; checks every line it keeps.
std::string StoreOwnList(std::string file, literak::PlainListSyntax syntax,
                         literak::PlainListResult& result) {
  result = literak::StorePlainList(file.data(), file.size(), syntax);
  FUZZ_CHECK(result.size <= file.size());
  file.resize(result.size);
  std::size_t start = 0;
  while (start < file.size()) {
    const std::size_t end = std::min(file.find('\n', start), file.size());
    FUZZ_CHECK(end - start <= literak::kMaxPlainLineLength);
    const std::string word =
        literak::UnscrambleWord(std::string_view(file).substr(start, end - start));
    for (const char c : word) {
      const auto byte = static_cast<unsigned char>(c);
      FUZZ_CHECK(byte >= 0x20 && byte != 0x7F && byte != 0x81 && byte != 0x83 && byte != 0x88 &&
                 byte != 0x90 && byte != 0x98);
    }
    for (std::size_t k = start; k < end; ++k) FUZZ_CHECK(file[k] != 0 && file[k] != '\r');
    start = end + 1;
  }
  return file;
}

void CheckOwnList(const std::string& text, std::uint8_t flags) {
  const auto syntax =
      (flags & 32) != 0 ? literak::PlainListSyntax::Hunspell : literak::PlainListSyntax::Plain;
  literak::PlainListResult result;
  if ((flags & 64) == 0) {
    StoreOwnList(text, syntax, result);
    return;
  }
  const bool little = (flags & 128) == 0;
  const std::string stored =
      StoreOwnList((little ? "\xFF\xFE" : "\xFE\xFF") + text, syntax, result);
  literak::PlainListResult reference_result;
  const std::string reference = StoreOwnList(Utf16AsUtf8(text, little), syntax, reference_result);
  FUZZ_CHECK(stored == reference);
  FUZZ_CHECK(result.skipped == reference_result.skipped);
  FUZZ_CHECK(result.first_skipped == reference_result.first_skipped);
  FUZZ_CHECK(result.count_missing == reference_result.count_missing);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Header: a flags byte (1 the source ends early, 2 it fails, 8 a real
  // file too; 32 the own list is a .dic, 64 it is
  // UTF-16, 128 big-endian), four read sizes, two bytes for where the source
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

  const std::vector<std::string_view> expected = ReferenceSplit(text);
  // The text ends at its first NUL; a source that stops before delivering
  // it (or the last byte) has cut the text short.
  const std::size_t nul = text.find('\0');
  const std::size_t needed = nul == std::string::npos ? text.size() : nul + 1;
  const bool cut_short = script.ends_after < needed;

  WordList list;
  list.Take(StoredText::Borrowed("stale\nlines\n"));
  try {
    list.Take(literak::testing::ReadScripted(text, script));
    FUZZ_CHECK(!cut_short);
    FUZZ_CHECK(HoldsExactly(list, expected));
  } catch (const StorageError& e) {
    FUZZ_CHECK(cut_short);
    FUZZ_CHECK(std::string_view(e.what()).rfind("scripted.dict: ", 0) == 0);
    FUZZ_CHECK(list.Count() == 2 && list.Line(0) == "stale" && list.Line(1) == "lines");
  }

  if ((flags & 8) != 0) CheckRealFile(text, expected);
  CheckOwnList(text, flags);
  return 0;
}
