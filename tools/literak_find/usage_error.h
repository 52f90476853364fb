// A mistake on the command line: main prints it with the usage and exits 2.
#pragma once

#include <stdexcept>

namespace literak::find {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace literak::find
