#include <malloc.h>

#include <locale>
#include <string>
#include <vector>

#include "find_main.h"

int main(int argc, char** argv) {
  // A batch's answers are allocated by its workers and freed by its writer:
  // with one malloc arena instead of one a thread, the memory they leave
  // behind is used again, and the batch stays some 5 MB lower (within 60 MB
  // of a single search's).
  mallopt(M_ARENA_MAX, 1);
  // And the memory the writer frees stays with the process for the next
  // answers (no trimming, no mapping of its own below 32 MB): a batch of
  // words runs to a gigabyte of answers, and memory handed back and asked
  // for again is cleared by the kernel page by page each time, a tenth of
  // the batch's time. The peak is the same.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  try {
    std::locale::global(std::locale(""));
  } catch (const std::exception&) {
    // An unknown locale in the environment: keep the classic one.
  }
  return literak::find::Main(std::vector<std::string>(argv + 1, argv + argc));
}
