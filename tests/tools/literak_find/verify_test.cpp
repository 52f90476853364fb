// literak-find --verify: the built-in data checked part by part, and a copy
// of the program whose data library has one byte flipped in a part, which
// --verify names and on which no search reads outside the data; a copy
// whose index does not fit its list refuses the list with a message.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "embedded_parts.h"
#include "find_process.h"
#include "prepared_format.h"

namespace {

using literak::find::testing::Launch;
using literak::find::testing::Result;
using literak::find::testing::RunFind;

TEST(Verify, EveryPartOfTheBuiltProgramIsSound) {
  const Result r = RunFind({"--verify"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out,
            "slownik: w porządku\nslownik.index: w porządku\nslownik.classes: w porządku\n"
            "scrabble: w porządku\nscrabble.index: w porządku\nscrabble.classes: w porządku\n"
            "word_forms: w porządku\nword_ranks: w porządku\nthesaurus: w porządku\n");
  EXPECT_EQ(r.err, "");
}

TEST(Verify, TakesNothingElse) {
  const Result r = RunFind({"--verify", "--dict", "extended"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err.rfind("literak-find: --verify checks the program's built-in data and takes "
                        "nothing else\nusage: ",
                        0),
            0u)
      << r.err;
}

// A copy of literak-find and of the data library it maps, laid out as
// built so that the copy's RUNPATH finds the copied library, whose bytes
// can be flipped one at a time.
class FlippedCopy : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    namespace fs = std::filesystem;
    const fs::path program(LITERAK_FIND), library(LITERAK_DATA_LIBRARY);
    const fs::path root =
        fs::temp_directory_path() / ("literak-find-copy-" + std::to_string(getpid()));
    const fs::path library_dir =
        root / "bin" / fs::relative(library.parent_path(), program.parent_path());
    fs::create_directories(root / "bin");
    fs::create_directories(library_dir);
    dir_ = new std::string(root.string());
    path_ = new std::string((root / "bin" / program.filename()).string());
    library_ = new std::string((library_dir / library.filename()).string());
    fs::copy_file(program, *path_, fs::copy_options::overwrite_existing);
    fs::copy_file(library, *library_, fs::copy_options::overwrite_existing);
    std::ifstream in(*library_, std::ios::binary);
    image_ = new std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*dir_);
    delete dir_;
    delete path_;
    delete library_;
    delete image_;
  }

  // Where the part lies in the library file: its bytes are those this test
  // program maps.
  static std::size_t OffsetOf(const literak::DataPart& part) {
    const std::size_t probe = std::min<std::size_t>(part.bytes.size(), 4096);
    for (std::size_t at = image_->find(part.bytes.substr(0, probe)); at != std::string::npos;
         at = image_->find(part.bytes.substr(0, probe), at + 1))
      if (std::string_view(*image_).substr(at, part.bytes.size()) == part.bytes) return at;
    ADD_FAILURE() << part.name << " is not in " << LITERAK_DATA_LIBRARY;
    return 0;
  }

  static void Flip(std::size_t at) {
    std::fstream file(*library_, std::ios::binary | std::ios::in | std::ios::out);
    file.seekg(static_cast<std::streamoff>(at));
    const char byte = static_cast<char>(file.get() ^ 0x20);
    file.seekp(static_cast<std::streamoff>(at));
    file.put(byte);
  }

  static Result Run(std::vector<std::string> args) {
    return RunFind(std::move(args), Launch{.program = path_->c_str()});
  }

  // Searches of every kind on the list the part belongs to: whatever they
  // answer, they end by themselves and read nothing outside the data (the
  // sanitizer build says so on stderr).
  static void SearchesStayInside(const std::string& dict, const std::string& where) {
    for (std::vector<std::string> search :
         std::vector<std::vector<std::string>>{{"k?t"},
                                               {"--mode", "anagram", "kot"},
                                               {"--mode", "root", "--count", "kot"},
                                               {"--mode", "ending", "--count", "ość"},
                                               {"--mode", "groups", "--count", "d5m"},
                                               {"--mode", "rack", "--count", "kotara??"},
                                               {"--mode", "check", "kot żółwiom"},
                                               {"--mode", "forms", "kot"},
                                               {"--mode", "base", "szła kotami"},
                                               {"--base", "--count", "k?t"},
                                               {"--sort", "common", "?o?????a"},
                                               {"--mode", "meaning", "kotem ?????"}}) {
      search.insert(search.begin(), {"--dict", dict});
      const Result r = Run(search);
      SCOPED_TRACE(where + ": " + search.back());
      EXPECT_NE(r.exit_code, -1) << r.err;
      EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
      EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
    }
  }

  static std::string* dir_;
  static std::string* path_;     // the copied program
  static std::string* library_;  // the copied data library, the one it maps
  static std::string* image_;    // the library's bytes as built
};

std::string* FlippedCopy::dir_ = nullptr;
std::string* FlippedCopy::path_ = nullptr;
std::string* FlippedCopy::library_ = nullptr;
std::string* FlippedCopy::image_ = nullptr;

// Of single flips in a copy, 103 of 400 on the standard list gave a wrong
// answer with exit 0, and nothing the user could run told.
TEST_F(FlippedCopy, VerifyNamesEachDamagedPartAndSearchesStayInsideTheData) {
  ASSERT_EQ(Run({"--verify"}).exit_code, 0);
  for (const literak::DataPart& part : literak::EmbeddedParts()) {
    const std::string name(part.name);
    SCOPED_TRACE(name);
    const std::string dict = name.starts_with("slownik") ? "standard" : "extended";
    // One byte in the middle of the part; in an index, one in each section
    // too, the header included.
    const std::size_t at = OffsetOf(part);
    std::vector<std::pair<std::string, std::size_t>> flips = {{"middle", part.bytes.size() / 2}};
    if (name.ends_with(".index")) {
      literak::prepared::Header header;
      std::memcpy(&header, part.bytes.data(), sizeof header);
      flips.push_back({"header", offsetof(literak::prepared::Header, line_count)});
      for (std::size_t s = 0; s < literak::prepared::kSectionCount; ++s)
        if (header.sections[s].bytes > 0)
          flips.push_back({"section " + std::to_string(s),
                           header.sections[s].offset + header.sections[s].bytes / 2});
    }
    for (const auto& [where, offset] : flips) {
      Flip(at + offset);
      const Result r = Run({"--verify"});
      EXPECT_EQ(r.exit_code, 2) << where;
      EXPECT_NE(r.out.find(name + ": uszkodzona\n"), std::string::npos) << where << "\n" << r.out;
      EXPECT_EQ(r.err,
                "literak-find: Dane programu są uszkodzone. Zainstaluj program ponownie. "
                "Uszkodzone części: " +
                    name + "\n")
          << where;
      SearchesStayInside(dict, name + " " + where);
      Flip(at + offset);
    }
  }
  EXPECT_EQ(Run({"--verify"}).exit_code, 0) << "the copy is whole again";
}

// A built-in index that its opening refuses: the search it was to answer
// stops with the program's own message, which names the list and what
// does not fit, and writes no word.
struct DamagedIndexCase {
  const char* name;
  const char* part;  // the index with one byte flipped
  std::size_t (*offset)(const literak::prepared::Header& header);
  std::vector<std::string> search;
  const char* expected_error;
};

void PrintTo(const DamagedIndexCase& row, std::ostream* out) { *out << row.name; }

class DamagedIndex : public FlippedCopy, public ::testing::WithParamInterface<DamagedIndexCase> {};

TEST_P(DamagedIndex, RefusesTheListWithAMessageAndNoWord) {
  const DamagedIndexCase& row = GetParam();
  // The parts are a copy: kept here, as `part` points into them.
  const auto parts = literak::EmbeddedParts();
  const literak::DataPart* part = nullptr;
  for (const literak::DataPart& each : parts)
    if (each.name == row.part) part = &each;
  ASSERT_NE(part, nullptr) << row.part;
  literak::prepared::Header header;
  std::memcpy(&header, part->bytes.data(), sizeof header);
  const std::size_t at = OffsetOf(*part) + row.offset(header);
  Flip(at);
  const Result r = Run(row.search);
  Flip(at);
  EXPECT_EQ(r.exit_code, 2) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, row.expected_error);
  EXPECT_EQ(Run({"--verify"}).exit_code, 0) << "the copy is whole again";
}

INSTANTIATE_TEST_SUITE_P(
    Parts, DamagedIndex,
    ::testing::Values(
        DamagedIndexCase{
            "StandardHeader",
            "slownik.index",
            [](const literak::prepared::Header&) {
              return offsetof(literak::prepared::Header, line_count);
            },
            {"--dict", "standard", "k?t"},
            "literak-find: cannot read dictionary standard: Program jest uszkodzony: indeks "
            "słownika slownik nie pasuje do niego (the header's checksum does not match). "
            "Zainstaluj program ponownie.\n"},
        DamagedIndexCase{"ExtendedMagic",
                         "scrabble.index",
                         [](const literak::prepared::Header&) { return std::size_t{0}; },
                         {"--dict", "extended", "--count", "--mode", "rack", "kot?"},
                         "literak-find: cannot read dictionary extended: Program jest uszkodzony: "
                         "indeks słownika scrabble nie pasuje do niego (not a prepared index). "
                         "Zainstaluj program ponownie.\n"},
        // The header is whole; its first checkpoint no longer starts the list.
        DamagedIndexCase{"StandardFirstCheckpoint",
                         "slownik.index",
                         [](const literak::prepared::Header& header) {
                           return static_cast<std::size_t>(
                               header.sections[literak::prepared::kCheckpoints].offset);
                         },
                         {"--dict", "standard", "--mode", "check", "kot"},
                         "literak-find: cannot read dictionary standard: Program jest uszkodzony: "
                         "indeks słownika slownik nie pasuje do niego (the checkpoints do not fit "
                         "the list). Zainstaluj program ponownie.\n"},
        // The forms of a word of the standard list are found through the
        // extended one, whose index is damaged.
        DamagedIndexCase{"ExtendedHeaderUnderAFormsSearch",
                         "scrabble.index",
                         [](const literak::prepared::Header&) {
                           return offsetof(literak::prepared::Header, line_count);
                         },
                         {"--dict", "standard", "--mode", "forms", "kot"},
                         "literak-find: Program jest uszkodzony: indeks słownika scrabble nie "
                         "pasuje do niego (the header's checksum does not match). Zainstaluj "
                         "program ponownie.\n"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
