// Arbitrary bytes through the Windows-1250 codec, checked against the C
// library's own CP1250 table (iconv) and a decoder that follows Unicode's
// table of well-formed UTF-8 sequences byte range by byte range:
//  - UTF-8 to Windows-1250 gives one byte per character, the table's byte
//    for a mappable one and the caller's replacement, reported, for any
//    other; a '?' never stands in for anything;
//  - valid, mappable UTF-8 comes back unchanged from the round trip;
//  - any Windows-1250 bytes come back unchanged through UTF-8.
#include <iconv.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cp1250.h"
#include "fuzz_check.h"

namespace {

// Unicode of every byte, as iconv decodes it; the five bytes the code page
// leaves undefined stand for the C1 control characters of the same value.
std::array<char32_t, 256> BuildTable() {
  std::array<char32_t, 256> table{};
  iconv_t cd = iconv_open("UTF-32LE", "CP1250");
  if (cd == reinterpret_cast<iconv_t>(-1))
    literak::fuzz::CheckFailed(__FILE__, __LINE__, "iconv CP1250");
  for (int b = 0; b < 256; ++b) {
    char in = static_cast<char>(b);
    unsigned char out[4] = {};
    char* in_p = &in;
    char* out_p = reinterpret_cast<char*>(out);
    std::size_t in_left = 1, out_left = 4;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in_p, &in_left, &out_p, &out_left) == static_cast<std::size_t>(-1))
      table[static_cast<std::size_t>(b)] = static_cast<char32_t>(b);
    else
      table[static_cast<std::size_t>(b)] =
          static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
  }
  iconv_close(cd);
  return table;
}

const std::array<char32_t, 256>& Table() {
  static const std::array<char32_t, 256> table = BuildTable();
  return table;
}

std::optional<std::uint8_t> ReferenceByte(char32_t ch) {
  static const std::map<char32_t, std::uint8_t> bytes = [] {
    std::map<char32_t, std::uint8_t> m;
    for (int b = 0; b < 256; ++b)
      m[Table()[static_cast<std::size_t>(b)]] = static_cast<std::uint8_t>(b);
    return m;
  }();
  const auto found = bytes.find(ch);
  if (found == bytes.end()) return std::nullopt;
  return found->second;
}

struct Decoded {
  char32_t ch;
  std::size_t offset;
};

// Unicode's well-formed sequences: the allowed range of each byte after the
// lead depends on the lead. Anything else is one malformed byte, U+FFFD.
std::vector<Decoded> ReferenceDecode(std::string_view s) {
  struct Form {
    std::uint8_t lead_lo, lead_hi, second_lo, second_hi;
    int length;
  };
  static constexpr Form kForms[] = {
      {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3},
      {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
      {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
  };
  const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  std::vector<Decoded> out;
  for (std::size_t i = 0; i < s.size();) {
    const std::uint8_t lead = at(i);
    if (lead < 0x80) {
      out.push_back({lead, i});
      ++i;
      continue;
    }
    int length = 0;
    for (const Form& f : kForms) {
      if (lead < f.lead_lo || lead > f.lead_hi) continue;
      if (i + static_cast<std::size_t>(f.length) > s.size()) break;
      if (at(i + 1) < f.second_lo || at(i + 1) > f.second_hi) break;
      bool rest_ok = true;
      for (int k = 2; k < f.length; ++k)
        rest_ok = rest_ok && at(i + static_cast<std::size_t>(k)) >= 0x80 &&
                  at(i + static_cast<std::size_t>(k)) <= 0xBF;
      if (rest_ok) length = f.length;
      break;
    }
    if (length == 0) {
      out.push_back({0xFFFD, i});
      ++i;
      continue;
    }
    char32_t ch = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (int k = 1; k < length; ++k) ch = (ch << 6) | (at(i + static_cast<std::size_t>(k)) & 0x3F);
    out.push_back({ch, i});
    i += static_cast<std::size_t>(length);
  }
  return out;
}

void CheckEncode(std::string_view utf8, std::uint8_t replacement) {
  const std::vector<Decoded> chars = ReferenceDecode(utf8);
  const cp1250::Encoded encoded = cp1250::FromUtf8(utf8, replacement);
  FUZZ_CHECK(encoded.bytes.size() == chars.size());
  std::size_t unmappable = 0;
  std::optional<Decoded> first;
  for (std::size_t k = 0; k < chars.size() && k < encoded.bytes.size(); ++k) {
    const auto byte = static_cast<std::uint8_t>(encoded.bytes[k]);
    if (const auto expected = ReferenceByte(chars[k].ch)) {
      FUZZ_CHECK(byte == *expected);
    } else {
      FUZZ_CHECK(byte == replacement);
      if (!first) first = chars[k];
      ++unmappable;
    }
    // Only a real question mark becomes one.
    if (byte == '?' && replacement != '?') FUZZ_CHECK(chars[k].ch == U'?');
  }
  FUZZ_CHECK(encoded.unmappable_count == unmappable);
  FUZZ_CHECK(encoded.first_unmappable.has_value() == first.has_value());
  if (first) {
    FUZZ_CHECK(*encoded.first_unmappable == first->ch);
    FUZZ_CHECK(encoded.first_unmappable_offset == first->offset);
  }
  // Valid text made only of characters the code page has comes back whole.
  if (unmappable == 0) FUZZ_CHECK(cp1250::ToUtf8(encoded.bytes) == utf8);
}

void CheckDecode(std::string_view bytes) {
  const std::string utf8 = cp1250::ToUtf8(bytes);
  const std::vector<Decoded> chars = ReferenceDecode(utf8);
  FUZZ_CHECK(chars.size() == bytes.size());
  for (std::size_t k = 0; k < chars.size() && k < bytes.size(); ++k) {
    const auto byte = static_cast<std::uint8_t>(bytes[k]);
    FUZZ_CHECK(chars[k].ch == Table()[byte]);
    FUZZ_CHECK(cp1250::ToUnicode(byte) == Table()[byte]);
  }
  const cp1250::Encoded back = cp1250::FromUtf8(utf8);
  FUZZ_CHECK(back.bytes == bytes);
  FUZZ_CHECK(back.unmappable_count == 0 && !back.first_unmappable);
  // Appending keeps what the buffer held.
  std::string appended = "Słowa: ";
  cp1250::AppendUtf8(appended, bytes);
  FUZZ_CHECK(appended == "Słowa: " + utf8);
}

// Four input bytes as one character, anywhere in the code space and beyond.
void CheckCharacters(std::string_view bytes) {
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    char32_t ch = 0;
    std::memcpy(&ch, bytes.data() + i, 4);
    for (const char32_t c :
         {ch, static_cast<char32_t>(ch & 0xFFFF), static_cast<char32_t>(ch & 0x10FFFF)})
      FUZZ_CHECK(cp1250::FromUnicode(c) == ReferenceByte(c));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckEncode(bytes, 0);
  CheckEncode(bytes, '?');
  CheckDecode(bytes);
  CheckCharacters(bytes);
  return 0;
}
