#include "plain_list.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "block_store.h"
#include "encoding_guess.h"
#include "iso8859_2.h"
#include "scramble.h"
#include "utf16.h"
#include "utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace literak {
namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

bool IsDigits(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return !line.empty() &&
         std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view FirstLine(std::string_view text) {
  if (text.starts_with(kBom)) text.remove_prefix(3);
  return text.substr(0, text.find_first_of("\r\n"));
}

// The control characters of Windows-1250 text: C0, DEL, and the C1 controls
// that stand at the code page's five undefined bytes.
constexpr std::array<bool, 256> kControl = [] {
  std::array<bool, 256> table{};
  for (int b = 0; b < 0x20; ++b) table[static_cast<std::size_t>(b)] = true;
  for (const std::size_t b : {0x7F, 0x81, 0x83, 0x88, 0x90, 0x98}) table[b] = true;
  return table;
}();

#if defined(__SSE2__)
// The bytes of `block` that kControl marks, one bit each.
inline unsigned ControlMask(__m128i block) {
  __m128i marked = _mm_cmpeq_epi8(_mm_and_si128(block, _mm_set1_epi8(static_cast<char>(0xE0))),
                                  _mm_setzero_si128());
  for (const char b : {'\x7F', '\x81', '\x83', '\x88', '\x90', '\x98'})
    marked = _mm_or_si128(marked, _mm_cmpeq_epi8(block, _mm_set1_epi8(b)));
  return static_cast<unsigned>(_mm_movemask_epi8(marked));
}
#endif

// The line pass over single-byte text: each line checked for control
// characters and length, scrambled and moved to the output, which never
// runs ahead of the input; CR LF and CR become LF.
class LineWriter {
 public:
  // The text of `size` bytes at `from` goes to `data`, which is not after it.
  LineWriter(char* data, const char* from, std::size_t size, PlainListSyntax syntax)
      : data_(data), out_(data), in_(from), end_(from + size), syntax_(syntax) {
    for (std::size_t phase = 0; phase < 3; ++phase) {
      key_[phase] = static_cast<char>(ScrambleKey[phase]);
#if defined(__SSE2__)
      key_blocks_[phase] =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(KeyBlock(ScrambleKey, phase).data()));
#endif
    }
  }

  PlainListResult Run() {
    PlainListResult result;
    std::size_t line_number = 0;
    if (syntax_ == PlainListSyntax::Hunspell) {
      if (IsDigits(FirstLine({in_, Left()}))) {
        SkipToBreak();
        ConsumeBreak();
        ++line_number;
      } else {
        result.count_missing = in_ < end_;
      }
    }
    while (in_ < end_) {
      ++line_number;
      char* const line_start = out_;
      const bool kept =
          Line() && static_cast<std::size_t>(out_ - line_start) <= kMaxPlainLineLength;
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

  // Moves one line to the output; false when it holds a control character.
  // Either way the input is left at the line's break.
  bool Line() {
    std::size_t phase = 0;
#if defined(__SSE2__)
    // Sixteen bytes a step; a plain list's line mostly fits in one.
    while (Left() >= 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_));
      const auto breaks = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
          _mm_cmpeq_epi8(block, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\r')))));
      const unsigned controls = ControlMask(block);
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
      codec::StoreFirst(out_, _mm_xor_si128(block, key_blocks_[phase]), length);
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
        if (c == '\\' && Left() > 1 && in_[1] == '/')
          c = static_cast<unsigned char>(*++in_);  // an escaped slash
      }
      if (kControl[c]) {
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

// Whether `line` is a Hunspell entry with flags: word/FLAGS, perhaps with
// fields after a tab.
bool HasFlags(std::string_view line) {
  line = line.substr(0, line.find('\t'));
  const std::size_t slash = line.find('/');
  if (slash == 0 || slash == std::string_view::npos || slash + 1 == line.size()) return false;
  return line.find_first_of(" /", slash + 1) == std::string_view::npos;
}

// Whether most of the first lines (after a count) are entries with flags.
bool LinesEndInFlags(std::string_view text) {
  if (text.starts_with(kBom)) text.remove_prefix(3);
  std::size_t lines = 0, flagged = 0;
  bool first = true;
  while (!text.empty() && lines < 100) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty() || (first && IsDigits(line))) {
      first = false;
      continue;
    }
    first = false;
    ++lines;
    flagged += HasFlags(line);
  }
  return flagged >= 2 && 2 * flagged > lines;
}

// Lines that are not valid UTF-8 in a text that mostly is: each is blanked
// with a control character, which the line pass then leaves out and counts.
struct Utf8Lines {
  std::size_t invalid = 0;
  std::size_t first_invalid = 0;  // from 1
  std::size_t non_ascii = 0;      // valid lines with a letter beyond ASCII
};

Utf8Lines CountUtf8Lines(std::string_view text) {
  Utf8Lines lines;
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    // CR LF is one break, as the line pass counts it.
    const bool cr_lf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
    text.remove_prefix(std::min(end + (cr_lf ? 2 : 1), text.size()));
    ++number;
    if (!utf8::IsValid(line)) {
      if (lines.invalid++ == 0) lines.first_invalid = number;
    } else if (std::any_of(line.begin(), line.end(), [](char c) { return c & 0x80; })) {
      ++lines.non_ascii;
    }
  }
  return lines;
}

// Overwrites each line that is not valid UTF-8 with a control character.
void BlankInvalidLines(char* text, std::size_t size) {
  char* const end = text + size;
  while (text < end) {
    char* const line_end = std::find_if(text, end, [](char c) { return c == '\n' || c == '\r'; });
    if (!utf8::IsValid({text, static_cast<std::size_t>(line_end - text)}))
      std::fill(text, line_end, '\x01');
    text = line_end == end ? end : line_end + 1;
  }
}

}  // namespace

PlainListSyntax SyntaxOf(std::string_view file_name, std::string_view text) {
  const bool dic = file_name.size() >= 4 &&
                   std::equal(file_name.end() - 4, file_name.end(), ".dic", [](char a, char b) {
                     return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
                   });
  return dic || LinesEndInFlags(text) ? PlainListSyntax::Hunspell : PlainListSyntax::Plain;
}

std::optional<codec::TextEncoding> DeclaredEncoding(std::string_view affix_text) {
  if (affix_text.starts_with(kBom)) affix_text.remove_prefix(3);
  while (!affix_text.empty()) {
    const std::size_t end = std::min(affix_text.find_first_of("\r\n"), affix_text.size());
    std::string_view line = affix_text.substr(0, end);
    affix_text.remove_prefix(std::min(end + 1, affix_text.size()));
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.starts_with("SET") || line.size() < 4 || (line[3] != ' ' && line[3] != '\t'))
      continue;
    line.remove_prefix(4);
    // Hunspell reads the first word after SET; a comment may follow.
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return codec::EncodingNamed(line.substr(0, line.find_first_of(" \t")));
  }
  return std::nullopt;
}

PlainListResult StorePlainList(char* data, std::size_t size, PlainListSyntax syntax,
                               std::optional<codec::TextEncoding> declared) {
  using codec::TextEncoding;
  const std::string_view whole(data, size);
  codec::TextEncoding encoding = TextEncoding::Utf8;
  bool guessed = false;
  std::size_t result_invalid_utf8 = 0, result_first_invalid = 0;
  char* text = data;
  if (const auto order = utf16::ByteOrderOf(whole)) {
    encoding = *order;
    size = utf16::ToCp1250InPlace(data, size, encoding);
  } else {
    // The byte-order mark is dropped whatever the text turns out to be.
    const std::size_t skip = whole.starts_with(kBom) ? 3 : 0;
    text = data + skip;
    size -= skip;
    const bool single_byte_declared = declared && *declared != TextEncoding::Utf8;
    bool utf8 = !single_byte_declared && utf8::IsValid({text, size});
    if (!utf8 && !single_byte_declared) {
      // A few lines broken in a UTF-8 list (pasted from elsewhere, say) do
      // not make it single-byte: the text is UTF-8 when its valid lines
      // with letters beyond ASCII outnumber the invalid ones, which a
      // single-byte text hardly ever forms.
      const Utf8Lines lines = CountUtf8Lines({text, size});
      if (lines.non_ascii > lines.invalid) {
        BlankInvalidLines(text, size);
        utf8 = true;
        guessed = !declared;
        result_invalid_utf8 = lines.invalid;
        result_first_invalid = lines.first_invalid;
      }
    }
    if (utf8) {
      size = utf8::ToCp1250InPlace(data, text, size);
      text = data;
    } else {
      if (single_byte_declared) {
        encoding = *declared;
      } else {
        const codec::SingleByteGuess guess = codec::GuessSingleByte({text, size});
        encoding = guess.encoding;
        guessed = guess.mattered &&
                  (syntax == PlainListSyntax::Hunspell || encoding == TextEncoding::Iso8859_2);
      }
      if (encoding == TextEncoding::Iso8859_2) iso8859_2::ToCp1250InPlace(data + skip, size);
    }
  }
  PlainListResult result = LineWriter(data, text, size, syntax).Run();
  result.encoding = encoding;
  result.encoding_guessed = guessed;
  result.invalid_utf8 = result_invalid_utf8;
  result.first_invalid_utf8 = result_first_invalid;
  return result;
}

}  // namespace literak
