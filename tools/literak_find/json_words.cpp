#include "json_words.h"

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>

#include "cp1250.h"

namespace literak::find {
namespace {

constexpr std::uint64_t Repeated(std::uint8_t byte) { return 0x0101010101010101u * byte; }

// Whether some byte of `bytes` is zero.
constexpr bool HasZeroByte(std::uint64_t bytes) {
  return ((bytes - Repeated(0x01)) & ~bytes & Repeated(0x80)) != 0;
}

// Whether all eight bytes are ASCII that JSON takes as it is: no control
// character, quote or backslash.
constexpr bool PlainAscii(std::uint64_t bytes) {
  if ((bytes & Repeated(0x80)) != 0) return false;
  // Below 0x20: subtracting 0x20 borrows into the top bit of that byte.
  if (((bytes - Repeated(0x20)) & ~bytes & Repeated(0x80)) != 0) return false;
  return !HasZeroByte(bytes ^ Repeated('"')) && !HasZeroByte(bytes ^ Repeated('\\'));
}

}  // namespace

JsonWords::JsonWords() {
  // The one mapping to UTF-8 is the codec's; this only keeps it at hand.
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const std::string utf8 = cp1250::ToUtf8(std::string_view(&byte, 1));
    Encoding& encoding = encodings_[static_cast<std::size_t>(b)];
    encoding.utf8 = {};
    const bool escaped = b < 0x20 || byte == '"' || byte == '\\' || utf8.size() > 3;
    encoding.size = escaped ? 0 : static_cast<std::uint8_t>(utf8.size());
    if (!escaped) std::copy(utf8.begin(), utf8.end(), encoding.utf8.begin());
  }
}

char* JsonWords::Room(std::size_t bytes) {
  if (used_ + bytes > text_.size()) text_.resize(std::max(2 * text_.size(), used_ + bytes));
  return text_.data() + used_;
}

void JsonWords::StartList() {
  used_ = 0;
  first_ = true;
}

void JsonWords::StartList(std::string buffer) {
  text_ = std::move(buffer);
  text_.clear();
  StartList();
}

std::string JsonWords::TakeText() {
  text_.resize(used_);
  used_ = 0;
  return std::move(text_);
}

void JsonWords::Append(std::string_view word) {
  // A comma, two quotes and at most three bytes a letter; three bytes of
  // slack, since every letter writes three and moves on by its own size.
  char* const start = Room(3 * word.size() + 6);
  char* out = start;
  if (!first_) *out++ = ',';
  *out++ = '"';
  // Eight plain ASCII letters at a time, as most of a Polish word is: the
  // bytes are their own UTF-8, and none is one that JSON escapes.
  std::size_t i = 0;
  for (; i + 8 <= word.size(); i += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, word.data() + i, 8);
    if (!PlainAscii(eight)) break;
    std::memcpy(out, &eight, 8);
    out += 8;
  }
  for (const char c : word.substr(i)) {
    const Encoding& encoding = encodings_[static_cast<std::uint8_t>(c)];
    if (encoding.size == 0) {
      AppendEscaped(word);
      return;
    }
    std::memcpy(out, encoding.utf8.data(), 3);
    out += encoding.size;
  }
  *out++ = '"';
  used_ += static_cast<std::size_t>(out - start);
  first_ = false;
}

void JsonWords::AppendEscaped(std::string_view word) {
  const std::string json = nlohmann::json(cp1250::ToUtf8(word)).dump();
  char* out = Room(json.size() + 1);
  const char* const start = out;
  if (!first_) *out++ = ',';
  std::memcpy(out, json.data(), json.size());
  used_ += static_cast<std::size_t>(out - start) + json.size();
  first_ = false;
}

}  // namespace literak::find
