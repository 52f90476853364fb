// literak-find run as a process, the way a script runs it: arguments,
// standard input, where its standard output goes, and the limits a hostile
// system can set.
#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

namespace literak::find::testing {

struct Result {
  int exit_code = -1;  // -1 when a signal ended the process
  std::string out;
  std::string err;
};

// How the process is started.
struct Launch {
  // Standard input: `input`, or else the file `stdin_path`.
  std::optional<std::string> input{};
  const char* stdin_path = "/dev/null";
  // Standard output: a pipe the test reads, unless it goes to a file or
  // device opened for writing, or nowhere (the descriptor closed).
  const char* stdout_path = nullptr;
  bool stdout_closed = false;
  // An address-space limit (bytes); a mount namespace of its own that says
  // the system has no huge pages; an alarm that ends it, so that a hang
  // fails the test.
  rlim_t address_space = RLIM_INFINITY;
  bool without_huge_pages = false;
  unsigned alarm_seconds = 60;
  // Another literak-find to run instead of the built one (a copy).
  const char* program = nullptr;
};

// An address-space limit that leaves `bytes` for the process's own use:
// the program's image and the data library it maps (the built-in lists and
// their indexes) come on top.
rlim_t AboveTheImage(rlim_t bytes);

// The exit code when the process could not have its own mount namespace.
inline constexpr int kNoNamespace = 125;

// Runs literak-find with `args`; stderr goes to a file so that no pipe can
// fill up.
Result RunFind(std::vector<std::string> args, const Launch& launch = {});

}  // namespace literak::find::testing
