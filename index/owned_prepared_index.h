// A prepared index that owns its bytes: the one built in memory for an own
// list (BackgroundIndex).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "prepared_index.h"

namespace literak {

class OwnedPreparedIndex final : public PreparedList {
 public:
  // The index `bytes` of `list`, which must outlive it; nothing when
  // PreparedIndex refuses them.
  static std::unique_ptr<OwnedPreparedIndex> Open(std::string bytes, std::string_view list);

  std::size_t LineCount() const override { return index_->LineCount(); }
  std::span<const std::uint32_t> Checkpoints() const override { return index_->Checkpoints(); }
  bool Answer(const SearchQuery& query, ResultDelivery& sink) const override {
    return index_->Answer(query, sink);
  }

 private:
  OwnedPreparedIndex() = default;
  std::string bytes_;
  std::unique_ptr<PreparedIndex> index_;
};

inline std::unique_ptr<OwnedPreparedIndex> OwnedPreparedIndex::Open(std::string bytes,
                                                                    std::string_view list) {
  std::unique_ptr<OwnedPreparedIndex> owned(new OwnedPreparedIndex());
  owned->bytes_ = std::move(bytes);
  std::string problem;
  owned->index_ = PreparedIndex::Open(owned->bytes_, list, problem);
  if (!owned->index_) return nullptr;
  return owned;
}

}  // namespace literak
