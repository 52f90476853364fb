/*
 * Holds a text as a view of bytes kept elsewhere, as an owned string, or as pages a reader thread
 * may still be filling. Reader and caller meet in one atomic word that carries the count of
 * arrived bytes and an ended flag. WaitFor follows that word; Finish joins the thread, and
 * RewriteInPlace calls it first so that no one else is writing.
 */
#include "stored_text.h"

#include <algorithm>
#include <utility>

#include "arrival.h"

namespace literak {

StoredText::StoredText() noexcept = default;

StoredText::~StoredText() {
  if (arrival_) {
    arrival_->stop.store(true, std::memory_order_relaxed);
    // The reader writes into the pages: it must be done before they go.
    if (arrival_->thread.joinable()) arrival_->thread.join();
  }
}

StoredText::StoredText(StoredText&& other) noexcept
    : kind_(other.kind_),
      borrowed_(std::exchange(other.borrowed_, {})),
      owned_(std::move(other.owned_)),
      arrival_(std::move(other.arrival_)) {
  // Left at Pages, the emptied object would make data() and size() follow a null arrival_.
  other.kind_ = Kind::Borrowed;
}

StoredText& StoredText::operator=(StoredText&& other) noexcept {
  if (this != &other) {
    // The old contents die with this local at the end of the block, where its destructor stops and
    // joins a reader still running.
    StoredText dropped(std::move(*this));
    kind_ = std::exchange(other.kind_, Kind::Borrowed);
    borrowed_ = std::exchange(other.borrowed_, {});
    owned_ = std::move(other.owned_);
    arrival_ = std::move(other.arrival_);
  }
  return *this;
}

StoredText StoredText::Borrowed(std::string_view bytes) {
  StoredText text;
  text.borrowed_ = bytes;
  return text;
}

StoredText StoredText::Owned(std::string bytes) {
  StoredText text;
  text.kind_ = Kind::Owned;
  text.owned_ = std::move(bytes);
  return text;
}

const char* StoredText::data() const {
  switch (kind_) {
    case Kind::Owned:
      return owned_.data();
    case Kind::Pages:
      return arrival_->pages.data();
    case Kind::Borrowed:
      break;
  }
  return borrowed_.data();
}

std::size_t StoredText::size() const {
  switch (kind_) {
    case Kind::Owned:
      return owned_.size();
    case Kind::Pages:
      // This is the planned length; a NUL may end the text sooner, and then Finish() returns the
      // smaller count.
      return arrival_->size;
    case Kind::Borrowed:
      break;
  }
  return borrowed_.size();
}

std::size_t StoredText::WaitFor(std::size_t bytes) const {
  if (kind_ != Kind::Pages) return size();
  bytes = std::min(bytes, arrival_->size);
  for (;;) {
    const std::size_t state = arrival_->state.load(std::memory_order_acquire);
    const std::size_t arrived = state & ~Arrival::kEnded;
    // The flag ends the wait even when too little came: asked for 100 bytes of a text that ended
    // at 60, this returns 60.
    if (arrived >= bytes || (state & Arrival::kEnded) != 0) return arrived;
    arrival_->state.wait(state, std::memory_order_acquire);
  }
}

std::size_t StoredText::Finish() {
  if (kind_ != Kind::Pages) return size();
  if (arrival_->thread.joinable()) arrival_->thread.join();
  if (arrival_->failure) std::rethrow_exception(arrival_->failure);
  return arrival_->state.load(std::memory_order_acquire) & ~Arrival::kEnded;
}

void StoredText::RewriteInPlace(const std::function<std::size_t(char*, std::size_t)>& rewrite) {
  const std::size_t length = Finish();
  switch (kind_) {
    case Kind::Borrowed:
      *this = Owned(std::string(borrowed_));
      [[fallthrough]];
    case Kind::Owned:
      owned_.resize(rewrite(owned_.data(), owned_.size()));
      return;
    case Kind::Pages: {
      const std::size_t rewritten = rewrite(arrival_->pages.data(), length);
      arrival_->size = rewritten;
      // Keeps the ended flag beside the new length, so later WaitFor calls return at once.
      arrival_->state.store(rewritten | Arrival::kEnded, std::memory_order_release);
      return;
    }
  }
}

}  // namespace literak
