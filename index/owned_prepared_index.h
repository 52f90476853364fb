// A prepared index that owns its bytes: the one built in memory for an own
// list (BackgroundIndex).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "commonness_classes.h"
#include "prepared_index.h"
#include "word_ranks.h"

namespace literak {

class OwnedPreparedIndex final : public PreparedList {
 public:
  // The index `bytes` of `list`, which must outlive it; nothing when
  // PreparedIndex refuses them. With `ranks` (which must outlive it too),
  // `classes` is the list's class table by them (commonness_classes.h); a
  // table that does not fit is left out.
  static std::unique_ptr<OwnedPreparedIndex> Open(std::string bytes, std::string_view list,
                                                  std::string classes = {},
                                                  const WordRanks* ranks = nullptr);

  std::size_t LineCount() const override { return index_->LineCount(); }
  std::span<const std::uint32_t> Checkpoints() const override { return index_->Checkpoints(); }
  bool Answer(const SearchQuery& query, ResultDelivery& sink) const override {
    return index_->Answer(query, sink);
  }

 private:
  OwnedPreparedIndex() = default;
  std::string bytes_;
  std::string classes_;
  std::unique_ptr<PreparedIndex> index_;
};

inline std::unique_ptr<OwnedPreparedIndex> OwnedPreparedIndex::Open(std::string bytes,
                                                                    std::string_view list,
                                                                    std::string classes,
                                                                    const WordRanks* ranks) {
  std::unique_ptr<OwnedPreparedIndex> owned(new OwnedPreparedIndex());
  owned->bytes_ = std::move(bytes);
  owned->classes_ = std::move(classes);
  std::string problem;
  owned->index_ = PreparedIndex::Open(owned->bytes_, list, problem);
  if (!owned->index_) return nullptr;
  if (ranks != nullptr) {
    if (const auto table = CommonnessClasses::Open(owned->classes_, problem))
      owned->index_->TakeClasses(*table, ranks->Bytes(), problem);
  }
  return owned;
}

}  // namespace literak
