#include "loading.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "file_descriptor.h"
#include "page_memory.h"
#include "text_reader.h"
#include "utf16.h"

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

}  // namespace

LoadChoice LoadChoice::ForThisSystem() { return LoadChoice{HugePagesEnabled()}; }

namespace {

StorageError TooLarge(const std::string& path, const std::string& size) {
  return StorageError(path, StorageProblem::TooLarge,
                      "too large: " + size + ", the limit is " + std::to_string(kMaxTextBytes));
}

// Opens `path` for reading and checks it before anything can block or be
// allocated: a regular file, no larger than kMaxTextBytes. Returns its size.
std::pair<FileDescriptor, std::size_t> OpenListFile(const std::string& path) {
  // O_NONBLOCK: opening a FIFO does not wait for a writer, so it can be
  // refused below; for a regular file the flag changes nothing.
  FileDescriptor file = FileDescriptor::Open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  const struct stat info = file.Stat();
  if (S_ISDIR(info.st_mode)) throw StorageError(path, StorageProblem::Folder, "is a folder");
  if (!S_ISREG(info.st_mode))
    throw StorageError(path, StorageProblem::NotRegularFile, "not a regular file");
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > kMaxTextBytes) throw TooLarge(path, std::to_string(size) + " bytes");
  return {std::move(file), static_cast<std::size_t>(size)};
}

// Reads `file` to its end, for the files whose size reads 0 though they
// have bytes (/proc, some virtual file systems); at most `limit` bytes.
std::string ReadToEnd(const FileDescriptor& file, std::uint64_t limit) {
  std::string text;
  std::size_t done = 0;
  for (;;) {
    if (text.size() - done < 4096)
      text.resize(static_cast<std::size_t>(
          std::min<std::uint64_t>(std::max<std::size_t>(2 * text.size(), 1 << 16), limit + 1)));
    const std::size_t n = file.ReadAt(text.data() + done, text.size() - done, done);
    if (n == 0) break;
    done += n;
    if (done > limit) throw TooLarge(file.path(), "more than " + std::to_string(limit) + " bytes");
  }
  text.resize(done);
  return text;
}

// A Hunspell affix file, in which its SET line stands; nothing when there
// is no such file. Read whole: the line may stand anywhere. An affix file
// is a few hundred kilobytes; one past a sane size is read no further.
std::string AffixFile(const std::string& path) {
  constexpr std::size_t kMostRead = std::size_t{64} << 20;
  try {
    FileDescriptor file = FileDescriptor::Open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!S_ISREG(file.Stat().st_mode)) return {};
    std::string text(
        std::min<std::size_t>(static_cast<std::size_t>(file.Stat().st_size), kMostRead), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
      const std::size_t n = file.ReadAt(text.data() + done, text.size() - done, done);
      if (n == 0) break;
      done += n;
    }
    text.resize(done);
    return text;
  } catch (const StorageError&) {
    return {};
  } catch (const std::bad_alloc&) {
    return {};
  }
}

// The affix file beside a Hunspell dictionary `path` (x.dic: x.aff, X.DIC:
// X.AFF), or "" when the name has no .dic ending.
std::string AffixPathFor(const std::string& path) {
  if (path.size() < 4) return {};
  const std::string ending = path.substr(path.size() - 4);
  if (ending == ".DIC") return path.substr(0, path.size() - 4) + ".AFF";
  if (ending[0] == '.' && (ending[1] | 0x20) == 'd' && (ending[2] | 0x20) == 'i' &&
      (ending[3] | 0x20) == 'c')
    return path.substr(0, path.size() - 4) + ".aff";
  return {};
}

}  // namespace

StoredText ReadWordListFile(const std::string& path, LoadChoice choice) {
  auto [file, size] = OpenListFile(path);
  if (size == 0) {
    std::string text = ReadToEnd(file, kMaxTextBytes);
    text.resize(std::min(text.find('\0'), text.size()));  // a stored text ends at its first NUL
    return StoredText::Owned(std::move(text));
  }
  ReadPlan plan;
  plan.size = size;
  plan.huge_pages = choice.huge_pages;
  return StartReading(std::make_unique<FileSource>(std::move(file)), plan);
}

PlainWordList ReadPlainWordListFile(const std::string& path, LoadChoice choice) {
  auto [file, size] = OpenListFile(path);
  PlainWordList list;
  if (size == 0) {
    list.text = StoredText::Owned(ReadToEnd(file, kMaxTextBytes));
  } else {
    ReadPlan plan;
    plan.size = size;
    plan.huge_pages = choice.huge_pages;
    // A NUL is just a character that no word holds: its line is left out and
    // counted, and the rest of the file still counts.
    plan.ends_at_nul = false;
    list.text = StartReading(std::make_unique<FileSource>(std::move(file)), plan);
  }
  const std::size_t name_start = path.find_last_of('/') + 1;
  list.text.RewriteInPlace([&](char* data, std::size_t length) {
    const std::string_view text(data, length);
    if (utf16::StartsAsUtf32(text))
      throw StorageError(path, StorageProblem::UnreadableEncoding,
                         "UTF-32 text, an encoding that cannot be read (save it as UTF-8)");
    const PlainListSyntax syntax = SyntaxOf(std::string_view(path).substr(name_start), text);
    // A Hunspell dictionary's encoding is named in its affix file beside it.
    std::optional<codec::TextEncoding> declared;
    if (syntax == PlainListSyntax::Hunspell)
      if (const std::string affix = AffixPathFor(path); !affix.empty())
        declared = DeclaredEncoding(AffixFile(affix));
    list.report = StorePlainList(data, length, syntax, declared);
    return list.report.size;
  });
  return list;
}

}  // namespace literak
