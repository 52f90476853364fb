#include "thesaurus.h"

#include <cstring>

namespace literak {

std::optional<Thesaurus> Thesaurus::Open(std::string_view bytes, std::string& problem) {
  constexpr std::size_t kHeader = 8 + 4 * 4;
  if (bytes.size() < kHeader || bytes.substr(0, 8) != kThesaurusMagic) {
    problem = "not a thesaurus file";
    return std::nullopt;
  }
  Thesaurus t;
  t.bytes_ = bytes;
  t.terms_ = t.Read(8);
  t.senses_ = t.Read(12);
  t.links_ = t.Read(16);
  t.words_size_ = t.Read(20);
  t.term_ends_at_ = kHeader;
  t.term_senses_at_ = t.term_ends_at_ + t.terms_ * 4;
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

std::uint32_t Thesaurus::Read(std::size_t at) const {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes_.data() + at, sizeof value);
  return value;
}

std::string_view Thesaurus::Term(std::size_t term) const {
  if (term >= terms_) return {};
  const std::size_t begin = term == 0 ? 0 : Read(term_ends_at_ + (term - 1) * 4);
  const std::size_t end = Read(term_ends_at_ + term * 4);
  if (begin > end || end > words_size_) return {};
  return bytes_.substr(words_at_ + begin, end - begin);
}

std::optional<std::size_t> Thesaurus::FindHeadword(std::string_view word) const {
  if (word.empty()) return std::nullopt;
  std::size_t low = 0;
  std::size_t high = terms_;
  const auto less = [](std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
    return c < 0 || (c == 0 && a.size() < b.size());
  };
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    if (less(Term(mid), word))
      low = mid + 1;
    else
      high = mid;
  }
  if (low >= terms_ || Term(low) != word || SenseCount(low) == 0) return std::nullopt;
  return low;
}

std::size_t Thesaurus::SenseBegin(std::size_t term) const {
  const std::size_t value = Read(term_senses_at_ + term * 4);
  return value <= senses_ ? value : senses_;
}

std::size_t Thesaurus::LinkBegin(std::size_t sense) const {
  const std::size_t value = Read(sense_links_at_ + sense * 4);
  return value <= links_ ? value : links_;
}

std::size_t Thesaurus::SenseCount(std::size_t term) const {
  if (term >= terms_) return 0;
  const std::size_t begin = SenseBegin(term);
  const std::size_t end = SenseBegin(term + 1);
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
  const std::uint32_t value = Read(links_at_ + link * 4);
  RelatedWord related;
  related.word = Term(value & ((1u << kThesaurusTermBits) - 1));
  related.relation = static_cast<Relation>((value >> kThesaurusTermBits) & 3u);
  related.vulgar = (value & kThesaurusVulgarBit) != 0;
  return related;
}

}  // namespace literak
