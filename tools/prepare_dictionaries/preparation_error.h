// The one error of the preparation tool. Its text is UTF-8: it is shown on
// the developer's terminal, not by the programs.
#pragma once

#include <stdexcept>

namespace literak::prepare {

class PreparationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace literak::prepare
