// literak-find: Literak's searches from the command line, for scripts, tests
// and benchmarks. It runs the same entries as the window, with a console
// view. The program is this library and a thin main, so that the tests
// link the same code.
#pragma once

#include <string>
#include <vector>

namespace literak::find {

// Runs literak-find with the arguments after the program name and returns
// its exit status: 0 found, 1 input refused, 2 error (bad argument,
// unreadable dictionary, failed write), 3 a word check met a word the list
// does not hold. Every error is reported on standard error here.
int Main(const std::vector<std::string>& args);

}  // namespace literak::find
