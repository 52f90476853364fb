// Thesaurus: the senses of a headword and the words related to it in each,
// read from the prepared thesaurus file (resources/thesaurus) where it lies.
//
// Layout, little-endian, every count and offset 32 bits:
//   "LTTHES01"                          magic
//   terms, senses, links, words_size
//   term_ends[terms]                    end of term i's text in the word area
//   term_senses[terms + 1]              senses of term i: [s[i], s[i+1])
//   sense_links[senses + 1]             links of sense j: [l[j], l[j+1])
//   links[links]                        term number (low 24 bits), relation
//                                       (bits 24-25), vulgar (bit 26)
//   words                               every term, Windows-1250, sorted by
//                                       byte, no separators
// A term that is no headword has no senses. Every offset is checked before
// it is followed.
//
// Plain C++, no system calls. The bytes must outlive the object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace literak {

inline constexpr std::string_view kThesaurusMagic = "LTTHES01";

enum class Relation : std::uint8_t {
  Synonym = 0,
  Broader = 1,   // "pojęcie nadrzędne"
  Narrower = 2,  // "pojęcie podrzędne"
  Antonym = 3,
};

struct RelatedWord {
  std::string_view word;  // Windows-1250, may hold spaces
  Relation relation = Relation::Synonym;
  bool vulgar = false;  // labelled "wulg."
  bool MultiWord() const { return word.find(' ') != std::string_view::npos; }
};

inline constexpr std::uint32_t kThesaurusTermBits = 24;
inline constexpr std::uint32_t kThesaurusVulgarBit = 1u << 26;

class Thesaurus {
 public:
  static std::optional<Thesaurus> Open(std::string_view bytes, std::string& problem);
  Thesaurus() = default;

  // The term number of a headword spelt exactly `word`, or nothing.
  std::optional<std::size_t> FindHeadword(std::string_view word) const;

  std::size_t SenseCount(std::size_t term) const;
  std::size_t RelatedCount(std::size_t term, std::size_t sense) const;
  // Words of a damaged file come out empty, never outside it.
  RelatedWord Related(std::size_t term, std::size_t sense, std::size_t index) const;

  // Calls `visit(const RelatedWord&)` for every word related to the
  // headword, sense by sense, in the file's order.
  template <typename Visit>
  void ForEachRelated(std::size_t term, Visit&& visit) const {
    const std::size_t senses = SenseCount(term);
    for (std::size_t s = 0; s < senses; ++s) {
      const std::size_t n = RelatedCount(term, s);
      for (std::size_t i = 0; i < n; ++i) visit(Related(term, s, i));
    }
  }

  std::string_view Term(std::size_t term) const;

 private:
  // First sense and first link, checked against the counts.
  std::size_t SenseBegin(std::size_t term) const;
  std::size_t LinkBegin(std::size_t sense) const;

  std::string_view bytes_;
  std::size_t terms_ = 0;
  std::size_t senses_ = 0;
  std::size_t links_ = 0;
  std::size_t words_size_ = 0;
  std::size_t term_ends_at_ = 0;
  std::size_t term_senses_at_ = 0;
  std::size_t sense_links_at_ = 0;
  std::size_t links_at_ = 0;
  std::size_t words_at_ = 0;
};

}  // namespace literak
