// literak-find --batch: many searches in one process, for crossword
// construction, word games and programs that talk to it through a pipe.
//
// Queries come from standard input, one a line (UTF-8; CR LF, CR or LF; the
// last line may lack its break; an empty line is an input like any other; a
// line over 64 KiB is answered with an error, not searched). Each
// is answered with one line of JSON on standard output, in input order and
// flushed at once, so that a program can wait for each answer:
//   {"input":"k?t","mode":"pattern","count":6,"words":["kat","kąt",...]}
//   {"input":"kot","mode":"pattern","error":"W polu musi być znak zapytania"}
//   {"input":"kot?","mode":"rack","count":2,"words":["kota","kot"],"points":[6,5]}   (--points)
//   {"input":"kot xyz","mode":"check","count":1,"words":["kot","xyz"],"found":[true,false]}
//   {"input":"kot ?????","mode":"meaning","count":5,"words":["kotka",...],
//    "relations":["węższe",...]}   (on one line)
// (a clue the thesaurus lacks adds "note" after "count").
// On a built-in list the lines are answered on several threads at once
// (ordered_answers.h); the answers still come in input order, each as soon
// as it and every one before it are done.
// "points" (with --points) is parallel to "words", null for a word with a
// letter outside the tile set. A refused or undecodable line gets an
// "error" and the batch goes on; a write error on standard output ends it
// (std::system_error, exit 2).
#pragma once

#include <cstdio>

#include "options.h"
#include "word_list.h"

namespace literak::find {

// Answers every line of `in` over `list` as `options` ask (mode, length,
// order, points; without "words" when count_only). Throws when standard
// output or `in` fails.
void RunBatch(const Options& options, const WordList& list, std::FILE* in);

// Whether the batch's words come in the order by commonness alone (no
// points, base forms, verdicts or notes), the order a list's class table
// serves.
bool OrdersByCommonnessAlone(const Options& options);

}  // namespace literak::find
