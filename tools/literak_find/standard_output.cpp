#include "standard_output.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace literak::find {
namespace {

[[noreturn]] void ThrowWriteError() {
  // stdio keeps errno of the failed write(2); a failure it found earlier and
  // only reports now (the error flag) has no errno left to give.
  const int error = errno != 0 ? errno : EIO;
  throw std::system_error(error, std::generic_category(), "write error");
}

}  // namespace

void WriteOut(std::string_view text) {
  if (text.empty()) return;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) ThrowWriteError();
}

void FlushOut() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) ThrowWriteError();
}

}  // namespace literak::find
