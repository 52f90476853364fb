// A user's own word list, turned into the stored form the searches read.
//
// People keep word lists as plain text, one word a line: saved from another
// program, typed by hand, or a Hunspell dictionary (`.dic`: a count on the
// first line, then entries of the form word/FLAGS). Such a file is read into
// memory and converted where it lies: every character becomes its one
// Windows-1250 byte, the line is scrambled with the key of the built-in
// lists, and lines end in LF. The stored form is never longer than the
// file, so the list costs the file's size and nothing besides.
//
// The text is UTF-16 when it starts with UTF-16's byte-order mark, UTF-8
// (a byte-order mark is dropped) when it is valid UTF-8 or when its valid
// lines with letters beyond ASCII outnumber its invalid ones (which are
// then left out), and otherwise
// single-byte: in the encoding a Hunspell affix file names, or else
// Windows-1250 or ISO-8859-2 as its bytes tell (codec/encoding_guess.h).
// Lines keep the file's order and nothing is sorted or removed, except lines
// that no search could find: those holding a character that Windows-1250
// has no byte for or a control character (C0, DEL or C1), and those longer
// than any word. They are counted so that the user can be told.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "text_encoding.h"

namespace literak {

enum class PlainListSyntax {
  Plain,     // one word a line, as it stands
  Hunspell,  // a count first, then word/FLAGS (flags and any fields after a tab dropped)
};

// Hunspell's when the file is called *.dic, or when most of its first lines
// end in /FLAGS.
PlainListSyntax SyntaxOf(std::string_view file_name, std::string_view text);

// The longest line kept, in characters: longer than any word, short enough
// for the result list to show.
inline constexpr std::size_t kMaxPlainLineLength = 1000;

struct PlainListResult {
  std::size_t size = 0;           // bytes of stored text, from the start of the buffer
  std::size_t skipped = 0;        // lines left out
  std::size_t first_skipped = 0;  // the number (from 1) of the first of them in the file
  codec::TextEncoding encoding = codec::TextEncoding::Utf8;  // how the text was read
  // Nothing named the encoding and the text's bytes chose it: a Hunspell
  // dictionary whose affix file does not say, a plain list that reads as
  // ISO-8859-2 rather than Windows-1250, or one that is UTF-8 but for a
  // few lines (invalid_utf8).
  bool encoding_guessed = false;
  // A UTF-8 text with lines that are not valid UTF-8: how many (among the
  // skipped) and the number of the first.
  std::size_t invalid_utf8 = 0;
  std::size_t first_invalid_utf8 = 0;
  bool count_missing = false;  // a Hunspell dictionary without its count line
};

// The encoding a Hunspell affix file's SET line names, wherever the line
// stands, when it names one that can be read.
std::optional<codec::TextEncoding> DeclaredEncoding(std::string_view affix_text);

// Converts the `size` bytes at `data` in place into stored lines. A
// `declared` single-byte encoding is taken as it is; UTF-8 when the text is
// valid UTF-8.
PlainListResult StorePlainList(char* data, std::size_t size, PlainListSyntax syntax,
                               std::optional<codec::TextEncoding> declared = std::nullopt);

}  // namespace literak
