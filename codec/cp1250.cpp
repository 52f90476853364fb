#include "cp1250.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace cp1250 {
namespace {

// Reverse table for the characters of the upper half, built once.
struct ReverseTable {
  std::array<std::pair<char16_t, std::uint8_t>, 128> entries{};
  ReverseTable() {
    for (std::size_t i = 0; i < 128; ++i)
      entries[i] = {detail::kUpperHalf[i], static_cast<std::uint8_t>(0x80 + i)};
  }
};

const ReverseTable& Reverse() {
  static const ReverseTable table;
  return table;
}

void AppendChar(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

// What NextUtf8 gives for a malformed sequence: no character has this value.
constexpr char32_t kMalformed = 0x110000;

// Reads one UTF-8 character at `i`; a malformed sequence gives kMalformed
// and consumes one byte, so that decoding always moves on.
char32_t NextUtf8(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  std::size_t len = 0;
  char32_t ch = 0;
  char32_t min = 0;
  if ((lead & 0xE0) == 0xC0) {
    len = 2, ch = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3, ch = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    len = 4, ch = lead & 0x07, min = 0x10000;
  } else {
    ++i;
    return kMalformed;
  }
  if (i + len > s.size()) {
    ++i;
    return kMalformed;
  }
  for (std::size_t k = 1; k < len; ++k) {
    const auto cont = static_cast<unsigned char>(s[i + k]);
    if ((cont & 0xC0) != 0x80) {
      ++i;
      return kMalformed;
    }
    ch = (ch << 6) | (cont & 0x3F);
  }
  if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
    ++i;
    return kMalformed;
  }
  i += len;
  return ch;
}

}  // namespace

char32_t ToUnicode(std::uint8_t byte) {
  return byte < 0x80 ? byte : detail::kUpperHalf[byte - 0x80];
}

std::optional<std::uint8_t> FromUnicode(char32_t ch) {
  if (ch < 0x80) return static_cast<std::uint8_t>(ch);
  for (const auto& [uc, byte] : Reverse().entries)
    if (uc == ch) return byte;
  return std::nullopt;
}

std::string ToUtf8(std::string_view bytes) {
  std::string out;
  AppendUtf8(out, bytes);
  return out;
}

void AppendUtf8(std::string& out, std::string_view bytes) {
  // The UTF-8 form of every byte, worked out once: at most three bytes each.
  struct Table {
    std::array<std::array<char, 3>, 256> chars{};
    std::array<std::uint8_t, 256> lengths{};
    Table() {
      for (int b = 0; b < 256; ++b) {
        std::string s;
        AppendChar(s, ToUnicode(static_cast<std::uint8_t>(b)));
        lengths[b] = static_cast<std::uint8_t>(s.size());
        std::copy(s.begin(), s.end(), chars[b].begin());
      }
    }
  };
  static const Table table;
  const std::size_t at = out.size();
  out.resize(at + bytes.size() * 3);
  char* p = out.data() + at;
  // Eight ASCII bytes at a time, as most of a Polish word is: they are
  // their own UTF-8. Printing three million words spends a quarter of its
  // time here.
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (i + 8 <= bytes.size()) {
      std::uint64_t eight;
      std::memcpy(&eight, bytes.data() + i, 8);
      if ((eight & kHighBits) == 0) {
        std::memcpy(p, &eight, 8);
        p += 8;
        i += 8;
        continue;
      }
    }
    const auto b = static_cast<std::uint8_t>(bytes[i++]);
    const auto& chars = table.chars[b];
    p[0] = chars[0];
    p[1] = chars[1];
    p[2] = chars[2];
    p += table.lengths[b];
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
}

Encoded FromUtf8(std::string_view utf8, std::uint8_t replacement) {
  Encoded result;
  result.bytes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t at = i;
    char32_t ch = NextUtf8(utf8, i);
    if (ch == kMalformed) {
      if (!result.first_malformed_offset) result.first_malformed_offset = at;
      ch = 0xFFFD;
    }
    if (const auto byte = FromUnicode(ch)) {
      result.bytes += static_cast<char>(*byte);
      continue;
    }
    if (!result.first_unmappable) {
      result.first_unmappable = ch;
      result.first_unmappable_offset = at;
    }
    ++result.unmappable_count;
    result.bytes += static_cast<char>(replacement);
  }
  return result;
}

}  // namespace cp1250
