#include "plain_list.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "cp1250.h"
#include "scramble.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace literak {
namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

bool IsDigits(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view FirstLine(std::string_view text) {
  if (text.starts_with(kBom)) text.remove_prefix(3);
  return text.substr(0, text.find_first_of("\r\n"));
}

// Whether `text` is valid UTF-8: shortest forms only, no surrogates, nothing
// past U+10FFFF. Runs of plain ASCII, nearly all of a Polish list, are
// passed over sixteen bytes at a time.
bool IsValidUtf8(const unsigned char* p, std::size_t n) {
  std::size_t i = 0;
  while (i < n) {
#if defined(__SSE2__)
    if (i + 16 <= n) {
      const auto high = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i))));
      if (high == 0) {
        i += 16;
        continue;
      }
      i += static_cast<std::size_t>(__builtin_ctz(high));
    }
#endif
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (i + len > n || p[i + 1] < lo || p[i + 1] > hi) return false;
    for (std::size_t k = 2; k < len; ++k)
      if ((p[i + k] & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

// The Windows-1250 byte of each character below U+0800 (where every Polish
// letter lies), -1 where there is none; the few characters above go through
// the codec's own search.
struct TwoByteTable {
  std::array<std::int16_t, 0x800> bytes{};
  TwoByteTable() {
    for (char32_t ch = 0; ch < 0x800; ++ch) {
      const auto byte = cp1250::FromUnicode(ch);
      bytes[ch] = byte ? static_cast<std::int16_t>(*byte) : std::int16_t{-1};
    }
  }
};

#if defined(__SSE2__)
// Writes the first `n` (at most 16) bytes of `block` to `out` and nothing
// past them: the bytes after them in memory may be input not yet read. Two
// overlapping moves of the widest size that fits, so no library call.
inline void StoreFirst(char* out, __m128i block, std::size_t n) {
  if (n == 16) return _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
  alignas(16) char bytes[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(bytes), block);
  auto move = [&](auto width) {
    decltype(width) head, tail;
    std::memcpy(&head, bytes, sizeof head);
    std::memcpy(&tail, bytes + n - sizeof tail, sizeof tail);
    std::memcpy(out, &head, sizeof head);
    std::memcpy(out + n - sizeof tail, &tail, sizeof tail);
  };
  if (n >= 8)
    move(std::uint64_t{});
  else if (n >= 4)
    move(std::uint32_t{});
  else if (n >= 2)
    move(std::uint16_t{});
  else if (n == 1)
    out[0] = bytes[0];
}
#endif

// Turns valid UTF-8 into Windows-1250 bytes where it lies, the output never
// ahead of the input. A character without a byte becomes 0, which no word
// holds, so that the line pass leaves its line out. Runs of ASCII are moved
// sixteen bytes at a time; the Polish letters between them are looked up
// one by one. Returns the new size.
std::size_t TranscodeUtf8(char* data, const char* from, std::size_t size) {
  static const TwoByteTable table;
  const auto* in = reinterpret_cast<const unsigned char*>(from);
  char* out = data;
  std::size_t i = 0;
  while (i < size) {
#if defined(__SSE2__)
    if (size - i >= 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
      const auto high = static_cast<unsigned>(_mm_movemask_epi8(block));
      const std::size_t ascii = high == 0 ? 16 : static_cast<std::size_t>(__builtin_ctz(high));
      StoreFirst(out, block, ascii);
      out += ascii;
      i += ascii;
      if (ascii == 16) continue;
    }
#endif
    const unsigned char c = in[i];
    if (c < 0x80) {
      *out++ = static_cast<char>(c);
      ++i;
    } else if (c < 0xE0) {
      const std::int16_t byte = table.bytes[(char32_t{c} & 0x1F) << 6 | (in[i + 1] & 0x3F)];
      *out++ = static_cast<char>(byte < 0 ? 0 : byte);
      i += 2;
    } else if (c < 0xF0) {
      const char32_t ch = (char32_t{c} & 0x0F) << 12 | char32_t{in[i + 1] & 0x3Fu} << 6 | (in[i + 2] & 0x3F);
      const auto byte = cp1250::FromUnicode(ch);
      *out++ = static_cast<char>(byte ? *byte : 0);
      i += 3;
    } else {
      *out++ = 0;  // nothing outside the Basic Multilingual Plane has a byte
      i += 4;
    }
  }
  return static_cast<std::size_t>(out - data);
}

// The line pass over single-byte text: each line checked for control
// characters, scrambled and moved to the output, which never runs ahead of
// the input; CR LF and CR become LF.
class LineWriter {
 public:
  // The text of `size` bytes at `from` goes to `data`, which is not after it.
  LineWriter(char* data, const char* from, std::size_t size, PlainListSyntax syntax)
      : data_(data), out_(data), in_(from), end_(from + size), syntax_(syntax) {
    for (std::size_t phase = 0; phase < 3; ++phase) {
      key_[phase] = static_cast<char>(ScrambleKey[phase]);
#if defined(__SSE2__)
      key_blocks_[phase] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(KeyBlock(ScrambleKey, phase).data()));
#endif
    }
  }

  PlainListResult Run() {
    PlainListResult result;
    std::size_t line_number = 0;
    if (syntax_ == PlainListSyntax::Hunspell && IsDigits(FirstLine({in_, Left()}))) {
      SkipToBreak();
      ConsumeBreak();
      ++line_number;
    }
    while (in_ < end_) {
      ++line_number;
      char* const line_start = out_;
      const bool kept = Line();
      const bool had_break = ConsumeBreak();
      if (!kept) {
        out_ = line_start;
        if (result.skipped++ == 0) result.first_skipped = line_number;
      } else if (had_break) {
        *out_++ = '\n';
      }
    }
    result.size = static_cast<std::size_t>(out_ - data_);
    return result;
  }

 private:
  std::size_t Left() const { return static_cast<std::size_t>(end_ - in_); }

  // Moves one line to the output; false, with the input at the line's
  // break, when it holds a control character.
  bool Line() {
    std::size_t phase = 0;
#if defined(__SSE2__)
    // Sixteen bytes a step; a plain list's line mostly fits in one.
    while (Left() >= 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_));
      const auto breaks = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n')),
                                         _mm_cmpeq_epi8(block, _mm_set1_epi8('\r')))));
      const auto controls = static_cast<unsigned>(_mm_movemask_epi8(
          _mm_cmpeq_epi8(_mm_and_si128(block, _mm_set1_epi8(static_cast<char>(0xE0))), _mm_setzero_si128())));
      const unsigned length = breaks == 0 ? 16 : static_cast<unsigned>(__builtin_ctz(breaks));
      const unsigned before_break = length == 16 ? 0xFFFFu : (1u << length) - 1;
      if (syntax_ == PlainListSyntax::Hunspell) {
        const auto marks = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('/')),
                                           _mm_cmpeq_epi8(block, _mm_set1_epi8('\\')))));
        if ((marks | controls) & before_break) break;  // the byte loop knows the marks and tabs
      }
      if (controls & before_break) {
        SkipToBreak();
        return false;
      }
      StoreFirst(out_, _mm_xor_si128(block, key_blocks_[phase]), length);
      out_ += length;
      in_ += length;
      if (length < 16) return true;
      phase = phase == 2 ? 0 : phase + 1;  // 16 bytes on: one phase further
    }
#endif
    while (in_ < end_ && *in_ != '\n' && *in_ != '\r') {
      unsigned char c = static_cast<unsigned char>(*in_);
      if (syntax_ == PlainListSyntax::Hunspell) {
        if (c == '/' || c == '\t') {  // flags or morphological fields follow
          SkipToBreak();
          return true;
        }
        if (c == '\\' && Left() > 1 && in_[1] == '/') c = static_cast<unsigned char>(*++in_);  // an escaped slash
      }
      if (c < 0x20) {
        SkipToBreak();
        return false;
      }
      ++in_;
      *out_++ = static_cast<char>(c ^ static_cast<unsigned char>(key_[phase]));
      phase = phase == 2 ? 0 : phase + 1;
    }
    return true;
  }

  void SkipToBreak() {
    while (in_ < end_ && *in_ != '\n' && *in_ != '\r') ++in_;
  }

  // Passes over CR LF, CR or LF; false at the end of the text.
  bool ConsumeBreak() {
    if (in_ == end_) return false;
    if (*in_++ == '\r' && in_ < end_ && *in_ == '\n') ++in_;
    return true;
  }

  char* const data_;
  char* out_;
  const char* in_;
  const char* const end_;
  const PlainListSyntax syntax_;
  char key_[3];
#if defined(__SSE2__)
  __m128i key_blocks_[3];
#endif
};

// ISO-8859-2 bytes into Windows-1250 where they lie: the upper half by
// Unicode, each character to its byte (every letter of ISO-8859-2 has one),
// the C1 controls to 0, so that their lines are left out.
void Iso8859_2ToWindows1250(char* data, std::size_t size) {
  static constexpr char16_t kUpper[96] = {
      0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164,
      0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
      0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102,
      0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
      0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
      0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
      0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
      0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};
  static const std::array<char, 256> table = [] {
    std::array<char, 256> bytes{};
    for (int b = 0; b < 0x80; ++b) bytes[b] = static_cast<char>(b);
    for (int b = 0xA0; b < 0x100; ++b)
      bytes[b] = static_cast<char>(cp1250::FromUnicode(kUpper[b - 0xA0]).value_or(0));
    return bytes;
  }();
  for (std::size_t i = 0; i < size; ++i) data[i] = table[static_cast<unsigned char>(data[i])];
}

}  // namespace

PlainListSyntax SyntaxOf(std::string_view file_name, std::string_view text) {
  const bool dic = file_name.size() >= 4 &&
                   std::equal(file_name.end() - 4, file_name.end(), ".dic", [](char a, char b) {
                     return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
                   });
  return dic && IsDigits(FirstLine(text)) ? PlainListSyntax::Hunspell : PlainListSyntax::Plain;
}

bool DeclaresIso8859_2(std::string_view affix_text) {
  while (!affix_text.empty()) {
    const std::size_t end = std::min(affix_text.find('\n'), affix_text.size());
    std::string_view line = affix_text.substr(0, end);
    affix_text.remove_prefix(std::min(end + 1, affix_text.size()));
    if (!line.starts_with("SET ")) continue;
    line.remove_prefix(4);
    std::string name;
    for (char c : line)
      if (c != ' ' && c != '\t' && c != '\r' && c != '-') name += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return name == "ISO88592";
  }
  return false;
}

PlainListResult StorePlainList(char* data, std::size_t size, PlainListSyntax syntax, bool iso8859_2) {
  // The byte-order mark is dropped whatever the text turns out to be.
  const std::size_t skip = std::string_view(data, size).starts_with(kBom) ? 3 : 0;
  const char* text = data + skip;
  size -= skip;
  const bool utf8 = IsValidUtf8(reinterpret_cast<const unsigned char*>(text), size);
  if (utf8) {
    size = TranscodeUtf8(data, text, size);
    text = data;
  } else if (iso8859_2) {
    Iso8859_2ToWindows1250(data + skip, size);
  }
  PlainListResult result = LineWriter(data, text, size, syntax).Run();
  result.utf8 = utf8;
  return result;
}

}  // namespace literak
