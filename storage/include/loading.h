// How a word list's bytes reach memory: the one place that decides.
//
// storage/ is everything between a word list's file and the program: a
// file read (never mapped, so a file that shrinks later cannot take the
// program down) into memory of our own, on a reader thread while the word
// list splits what has arrived. It hands the word list one value,
// StoredText; nothing above this module knows whether its bytes were
// borrowed, read or are still arriving.
//
// The built-in lists do not come through here: they lie in the data
// library with their prepared index and are borrowed where it is mapped
// (engine's LoadDictionary, WordList::TakePrepared); so are the tests'
// fixtures, without an index.
//
// The decision is one value, LoadChoice, taken from the system once:
// a file is always read after fstat has shown a regular file no larger
// than kMaxTextBytes; where the kernel gives transparent huge pages, the
// memory it is read into asks for them. Both still pay: read whole on the
// calling thread into ordinary memory, a search of a stored 60 MB file
// took three times as long, and a batch on an own list a tenth longer.
#pragma once

#include <string>
#include <string_view>

#include "plain_list.h"
#include "storage_error.h"
#include "stored_text.h"

namespace literak {

struct LoadChoice {
  bool huge_pages = false;  // read into memory that asks for huge pages

  // The choice for this system (read once).
  static LoadChoice ForThisSystem();
};

// The bytes of the word-list file at `path`, read on a thread of their own.
// Throws StorageError, before reading anything, when the file cannot be
// opened, is not a regular file (a FIFO, a device, a folder: refused
// without waiting for a writer) or is larger than kMaxTextBytes. A file
// whose size reads 0 (in /proc) is read to its end, up to the same limit,
// here and now. The text's
// Finish() throws it when the file is cut short while being read. Throws
// std::bad_alloc when there is no memory for the text.
StoredText ReadWordListFile(const std::string& path,
                            LoadChoice choice = LoadChoice::ForThisSystem());

// A user's own list of words in plain text (see plain_list.h), read like a
// stored one and converted into the stored form where it lies, so that it
// costs no more memory than its file. Throws as ReadWordListFile does, and
// a StorageError for a text in an encoding that cannot be read (UTF-32).
struct PlainWordList {
  StoredText text;
  PlainListResult report;  // the lines left out
};
PlainWordList ReadPlainWordListFile(const std::string& path,
                                    LoadChoice choice = LoadChoice::ForThisSystem());

}  // namespace literak
