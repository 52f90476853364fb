#include <locale>
#include <string>
#include <vector>

#include "find_main.h"

int main(int argc, char** argv) {
  try {
    std::locale::global(std::locale(""));
  } catch (const std::exception&) {
    // An unknown locale in the environment: keep the classic one.
  }
  return literak::find::Main(std::vector<std::string>(argv + 1, argv + argc));
}
