/*
 * Opens a thesaurus held in one byte blob and answers lookups straight from it, without unpacking
 * it. A headword search gives a term number; that number selects a run of senses, and each sense
 * selects a run of links to other terms. Open fixes where every table starts, and the other
 * methods rely on those positions.
 */
#include "thesaurus.h"

#include "blob.h"

namespace literak {

std::optional<Thesaurus> Thesaurus::Open(std::string_view bytes, std::string& problem) {
  const auto counts = ReadBlobHeader<4>(bytes, kThesaurusMagic);
  if (!counts) {
    problem = "not a thesaurus file";
    return std::nullopt;
  }
  // The tables lie back to back. With 2 terms, 3 senses and 5 links they start at 0, 8, 20 and 36
  // bytes past the header, and the words at 56.
  Thesaurus t;
  t.bytes_ = bytes;
  t.terms_ = (*counts)[0];
  t.senses_ = (*counts)[1];
  t.links_ = (*counts)[2];
  t.words_size_ = (*counts)[3];
  t.term_ends_at_ = BlobHeaderSize(4);
  t.term_senses_at_ = t.term_ends_at_ + t.terms_ * 4;
  // One entry more than there are terms, so that the last term's run has an end too; the sense
  // table does the same.
  t.sense_links_at_ = t.term_senses_at_ + (t.terms_ + 1) * 4;
  t.links_at_ = t.sense_links_at_ + (t.senses_ + 1) * 4;
  t.words_at_ = t.links_at_ + t.links_ * 4;
  // Every count is 32-bit: the sums cannot overflow a 64-bit size_t.
  if (t.words_at_ + t.words_size_ != bytes.size()) {
    problem = "the thesaurus file's sizes do not fit its length";
    return std::nullopt;
  }
  return t;
}

std::string_view Thesaurus::Term(std::size_t term) const {
  return ReadBlobString(bytes_, term_ends_at_, words_at_, words_size_, terms_, term);
}

std::optional<std::size_t> Thesaurus::FindHeadword(std::string_view word) const {
  if (word.empty()) return std::nullopt;
  std::size_t low = 0;
  std::size_t high = terms_;
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    // string_view compares bytes as unsigned, as the file is sorted.
    if (Term(mid) < word)
      low = mid + 1;
    else
      high = mid;
  }
  // The search stops at the first term not below the word, which may be past the end or another
  // word. A term without senses is no headword, though links can still name it.
  if (low >= terms_ || Term(low) != word || SenseCount(low) == 0) return std::nullopt;
  return low;
}

std::size_t Thesaurus::SenseBegin(std::size_t term) const {
  const std::size_t value = ReadBlob32(bytes_, term_senses_at_ + term * 4);
  // Clamped so that a damaged entry cannot lead past the sense table.
  return value <= senses_ ? value : senses_;
}

std::size_t Thesaurus::LinkBegin(std::size_t sense) const {
  const std::size_t value = ReadBlob32(bytes_, sense_links_at_ + sense * 4);
  return value <= links_ ? value : links_;
}

std::size_t Thesaurus::SenseCount(std::size_t term) const {
  if (term >= terms_) return 0;
  const std::size_t begin = SenseBegin(term);
  const std::size_t end = SenseBegin(term + 1);
  // Entries that run backwards count as no senses instead of wrapping to a huge number.
  return end > begin ? end - begin : 0;
}

std::size_t Thesaurus::RelatedCount(std::size_t term, std::size_t sense) const {
  if (sense >= SenseCount(term)) return 0;
  const std::size_t s = SenseBegin(term) + sense;
  const std::size_t begin = LinkBegin(s);
  const std::size_t end = LinkBegin(s + 1);
  return end > begin ? end - begin : 0;
}

RelatedWord Thesaurus::Related(std::size_t term, std::size_t sense, std::size_t index) const {
  if (index >= RelatedCount(term, sense)) return {};
  const std::size_t link = LinkBegin(SenseBegin(term) + sense) + index;
  const std::uint32_t value = ReadBlob32(bytes_, links_at_ + link * 4);
  RelatedWord related;
  // The low bits hold the linked term's number, the two above them the relation, and a separate
  // bit the vulgar mark.
  related.word = Term(value & ((1u << kThesaurusTermBits) - 1));
  related.relation = static_cast<Relation>((value >> kThesaurusTermBits) & 3u);
  related.vulgar = (value & kThesaurusVulgarBit) != 0;
  return related;
}

}  // namespace literak
