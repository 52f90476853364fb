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
// The text is UTF-8 (a byte-order mark is dropped) unless it is not valid
// UTF-8, in which case its bytes are taken as Windows-1250 already. Lines
// keep the file's order and nothing is sorted or removed, except lines that
// no search could find: those holding a character that Windows-1250 has no
// byte for, or a control character. They are counted so that the user can
// be told.
#pragma once

#include <cstddef>
#include <string_view>

namespace literak {

enum class PlainListSyntax {
  Plain,     // one word a line, as it stands
  Hunspell,  // a count first, then word/FLAGS (flags and any fields after a tab dropped)
};

// Hunspell's when the file is called *.dic and its first line is a number.
PlainListSyntax SyntaxOf(std::string_view file_name, std::string_view text);

struct PlainListResult {
  std::size_t size = 0;           // bytes of stored text, from the start of the buffer
  std::size_t skipped = 0;        // lines left out
  std::size_t first_skipped = 0;  // the number (from 1) of the first of them in the file
  bool utf8 = false;              // the text was read as UTF-8
};

// Whether a Hunspell affix file (.aff) says its dictionary is ISO-8859-2
// ("SET ISO8859-2"), as Debian's Polish one does.
bool DeclaresIso8859_2(std::string_view affix_text);

// Converts the `size` bytes at `data` in place into stored lines. A text
// that is not UTF-8 is Windows-1250, or ISO-8859-2 when `iso8859_2` says so
// (the two differ in ą, ś, ź and their capitals).
PlainListResult StorePlainList(char* data, std::size_t size, PlainListSyntax syntax,
                               bool iso8859_2 = false);

}  // namespace literak
