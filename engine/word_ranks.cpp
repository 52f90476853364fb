#include "word_ranks.h"

#include <array>
#include <cstring>

#include "blob.h"
#include "tiles.h"

namespace literak {
namespace {

// Words longer than this are never in the table; a longer word asked for is
// of the third tier without a search.
constexpr std::size_t kMaxWord = 64;

// Lower case of every byte, for the per-byte fold of a word asked for.
const std::array<std::uint8_t, 256>& FoldTable() {
  static const std::array<std::uint8_t, 256> table = [] {
    std::array<std::uint8_t, 256> t{};
    for (std::size_t b = 0; b < 256; ++b) t[b] = LowerCaseCp1250(static_cast<std::uint8_t>(b));
    return t;
  }();
  return table;
}

}  // namespace

std::optional<WordRanks> WordRanks::Open(std::string_view bytes, std::string& problem) {
  const auto counts = ReadBlobHeader<5>(bytes, kWordRanksMagic);
  if (!counts) {
    problem = "not a ranks file";
    return std::nullopt;
  }
  WordRanks ranks;
  ranks.bytes_ = bytes;
  ranks.count_ = (*counts)[0];
  ranks.ranked_ = (*counts)[1];
  ranks.words_size_ = (*counts)[2];
  ranks.slots_ = (*counts)[3];
  ranks.filter_bits_ = (*counts)[4];
  ranks.ends_at_ = BlobHeaderSize(5);
  ranks.ranks_at_ = ranks.ends_at_ + ranks.count_ * 4;
  ranks.filter_at_ = (ranks.ranks_at_ + ranks.count_ * 2 + 7) / 8 * 8;
  ranks.slots_at_ = ranks.filter_at_ + ranks.filter_bits_ / 8;
  ranks.words_at_ = ranks.slots_at_ + ranks.slots_ * 4;
  // Sizes are 32-bit, so these sums cannot overflow a 64-bit size_t.
  const auto power_of_two = [](std::size_t n) { return n != 0 && (n & (n - 1)) == 0; };
  if (ranks.ranked_ > ranks.count_ || !power_of_two(ranks.slots_) ||
      !power_of_two(ranks.filter_bits_) || ranks.filter_bits_ < 64 ||
      ranks.words_at_ + ranks.words_size_ != bytes.size()) {
    problem = "the ranks file's sizes do not fit its length";
    return std::nullopt;
  }
  return ranks;
}

std::string_view WordRanks::Word(std::size_t i) const {
  return ReadBlobString(bytes_, ends_at_, words_at_, words_size_, count_, i);
}

std::uint16_t WordRanks::Rank(std::size_t i) const {
  std::uint16_t value = 0;
  std::memcpy(&value, bytes_.data() + ranks_at_ + i * 2, sizeof value);
  return value;
}

std::uint32_t WordRanks::KeyOf(std::string_view word) const {
  if (count_ == 0 || word.empty() || word.size() > kMaxWord) return OtherKey();
  std::array<char, kMaxWord> folded;
  const auto& fold = FoldTable();
  for (std::size_t i = 0; i < word.size(); ++i)
    folded[i] = static_cast<char>(fold[static_cast<std::uint8_t>(word[i])]);
  const std::string_view key(folded.data(), word.size());
  const std::uint64_t hash = WordRanksHash(key);
  const std::size_t bit =
      static_cast<std::size_t>(hash >> kWordRanksEntryBits) & (filter_bits_ - 1);
  std::uint64_t filter_word = 0;
  std::memcpy(&filter_word, bytes_.data() + filter_at_ + bit / 64 * 8, sizeof filter_word);
  if ((filter_word >> (bit % 64) & 1) == 0) return OtherKey();
  const auto tag = static_cast<std::uint32_t>(hash >> (64 - (32 - kWordRanksEntryBits)));
  constexpr std::uint32_t kEntryMask = (1u << kWordRanksEntryBits) - 1;
  const std::size_t mask = slots_ - 1;
  std::size_t at = static_cast<std::size_t>(hash) & mask;
  // A damaged table may have no empty slot: at most every slot once.
  for (std::size_t probes = 0; probes < slots_; ++probes, at = (at + 1) & mask) {
    const std::uint32_t slot = ReadBlob32(bytes_, slots_at_ + at * 4);
    if (slot == 0) break;
    if ((slot >> kWordRanksEntryBits) != tag) continue;
    const std::size_t entry = (slot & kEntryMask) - 1;
    if (Word(entry) != key) continue;
    return KeyOfValue(static_cast<std::uint8_t>(word[0]), Rank(entry));
  }
  return OtherKey();
}

std::uint32_t WordRanks::KeyOfValue(std::uint8_t first_byte, std::uint16_t value) const {
  const bool base = (value & kWordRanksBaseFlag) != 0;
  const std::uint32_t rank = value & ~kWordRanksBaseFlag & 0xFFFFu;
  if (rank == 0) return base ? SeenBaseKey() : SeenKey();
  // The frequency list is folded to lower case, so a capitalised word
  // (a name, a title) borrows the count of its common twin: it comes
  // after every ranked word in lower case, in its own rank order.
  const bool capitalised = FoldTable()[first_byte] != first_byte;
  return (capitalised ? 2 * kGroup : base ? 0 : kGroup) + rank;
}

CommonnessTier WordRanks::TierOf(std::string_view word) const {
  const std::uint32_t key = KeyOf(word);
  if (key == OtherKey()) return CommonnessTier::Other;
  return key >= SeenBaseKey() ? CommonnessTier::Seen : CommonnessTier::Ranked;
}

std::optional<std::uint32_t> WordRanks::RankOf(std::string_view word) const {
  const std::uint32_t key = KeyOf(word);
  if (key >= SeenBaseKey()) return std::nullopt;
  return key % kGroup;
}

}  // namespace literak
