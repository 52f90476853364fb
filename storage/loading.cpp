#include "loading.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "file_descriptor.h"
#include "page_memory.h"
#include "program_file.h"
#include "text_reader.h"

namespace literak {
namespace {

class FileSource final : public ByteSource {
 public:
  explicit FileSource(FileDescriptor file) : file_(std::move(file)) {}
  std::size_t ReadAt(char* into, std::size_t size, std::uint64_t offset) override {
    return file_.ReadAt(into, size, offset);
  }
  const std::string& Name() const override { return file_.path(); }

 private:
  FileDescriptor file_;
};

StoredText BorrowLinked(std::string_view linked) {
  PrefaultReadOnly(linked.data(), linked.size());
  return StoredText::Borrowed(linked);
}

// A cheap guard against reading the wrong place: the file holds the same
// first and last 64 bytes as the linked text.
bool AgreesAtBothEnds(const FileDescriptor& file, std::uint64_t offset, std::string_view linked) {
  const std::size_t n = std::min<std::size_t>(linked.size(), 64);
  char head[64], tail[64];
  return file.ReadAt(head, n, offset) == n && std::memcmp(head, linked.data(), n) == 0 &&
         file.ReadAt(tail, n, offset + linked.size() - n) == n &&
         std::memcmp(tail, linked.data() + linked.size() - n, n) == 0;
}

}  // namespace

LoadChoice LoadChoice::ForThisSystem() { return LoadChoice{HugePagesEnabled()}; }

namespace {

// Opens `path` for reading and checks it before anything can block or be
// allocated: a regular file, no larger than kMaxTextBytes. Returns its size.
std::pair<FileDescriptor, std::size_t> OpenListFile(const std::string& path) {
  // O_NONBLOCK: opening a FIFO does not wait for a writer, so it can be
  // refused below; for a regular file the flag changes nothing.
  FileDescriptor file = FileDescriptor::Open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  const struct stat info = file.Stat();
  if (S_ISDIR(info.st_mode)) throw StorageError(path, "is a folder");
  if (!S_ISREG(info.st_mode)) throw StorageError(path, "not a regular file");
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > kMaxTextBytes)
    throw StorageError(path, "too large: " + std::to_string(size) + " bytes, the limit is " +
                                 std::to_string(kMaxTextBytes));
  return {std::move(file), static_cast<std::size_t>(size)};
}

// The first lines of a Hunspell affix file, where its SET line stands;
// nothing when there is no such file.
std::string AffixFileHead(const std::string& path) {
  try {
    FileDescriptor file = FileDescriptor::Open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!S_ISREG(file.Stat().st_mode)) return {};
    std::string head(4096, '\0');
    head.resize(file.ReadAt(head.data(), head.size(), 0));
    return head;
  } catch (const StorageError&) {
    return {};
  }
}

}  // namespace

StoredText ReadWordListFile(const std::string& path, LoadChoice choice) {
  auto [file, size] = OpenListFile(path);
  if (size == 0) return StoredText::Owned({});
  ReadPlan plan;
  plan.size = size;
  plan.huge_pages = choice.huge_pages;
  return StartReading(std::make_unique<FileSource>(std::move(file)), plan);
}

PlainWordList ReadPlainWordListFile(const std::string& path, LoadChoice choice) {
  auto [file, size] = OpenListFile(path);
  PlainWordList list;
  if (size == 0) return list;
  ReadPlan plan;
  plan.size = size;
  plan.huge_pages = choice.huge_pages;
  // A NUL is just a character that no word holds: its line is left out and
  // counted, and the rest of the file still counts.
  plan.ends_at_nul = false;
  list.text = StartReading(std::make_unique<FileSource>(std::move(file)), plan);
  const std::size_t name_start = path.find_last_of('/') + 1;
  list.text.RewriteInPlace([&](char* data, std::size_t length) {
    const PlainListSyntax syntax = SyntaxOf(std::string_view(path).substr(name_start),
                                            std::string_view(data, length));
    // A Hunspell dictionary's encoding is named in its affix file beside it.
    const bool iso8859_2 = syntax == PlainListSyntax::Hunspell &&
                           DeclaresIso8859_2(AffixFileHead(path.substr(0, path.size() - 4) + ".aff"));
    list.report = StorePlainList(data, length, syntax, iso8859_2);
    return list.report.size;
  });
  return list;
}

StoredText LoadLinked(std::string_view linked, LoadChoice choice, const std::string& program_file) {
  if (!choice.huge_pages) return BorrowLinked(linked);
  const std::optional<std::uint64_t> offset = OffsetInProgramFile(linked);
  if (!offset) return BorrowLinked(linked);
  try {
    FileDescriptor file = FileDescriptor::Open(program_file, O_RDONLY);
    if (!AgreesAtBothEnds(file, *offset, linked)) return BorrowLinked(linked);
    ReadPlan plan;
    plan.offset = *offset;
    plan.size = linked.size();
    plan.huge_pages = true;
    plan.fallback = linked;
    return StartReading(std::make_unique<FileSource>(std::move(file)), plan);
  } catch (const StorageError&) {
    // No copy to be had: the linked bytes serve as they are.
  } catch (const std::bad_alloc&) {
  }
  return BorrowLinked(linked);
}

}  // namespace literak
