// literak-find run as a process, the way a script runs it: arguments,
// standard input, and where its standard output goes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace literak::find::testing {

struct Result {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Where the child's standard output goes: a pipe the test reads, a file or
// device opened for writing, or nowhere (the descriptor closed).
struct Stdout {
  const char* path = nullptr;
  bool closed = false;
};

// Runs literak-find with `args` and `input` on its standard input (none:
// the file `stdin_path`, by default /dev/null); stderr goes to a file so
// that no pipe can fill up.
Result RunFind(std::vector<std::string> args, Stdout stdout_to = {},
               const std::optional<std::string>& input = std::nullopt,
               const char* stdin_path = "/dev/null");

}  // namespace literak::find::testing
