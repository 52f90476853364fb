// The programs' one error type. Its text is Windows-1250, like every message
// of the programs; the windows' default error handler shows it.
#pragma once

#include <stdexcept>
#include <string>

namespace literak {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace literak
