#include "options.h"

namespace literak::find {

const char* const kUsage =
    "usage: literak-find [--dict standard|extended|PATH] "
    "[--mode pattern|anagram|root|ending|groups] [--count] [--bench N] [INPUT]\n"
    "       literak-find [--dict standard|extended|PATH] --dump\n";

namespace {

std::optional<SearchMode> ModeNamed(const std::string& name) {
  if (name == "pattern") return SearchMode::Pattern;
  if (name == "anagram") return SearchMode::Anagram;
  if (name == "root") return SearchMode::Root;
  if (name == "ending") return SearchMode::Ending;
  if (name == "groups") return SearchMode::LetterGroupPattern;
  return std::nullopt;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  bool only_operands = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takes_value = arg == "--dict" || arg == "--mode" || arg == "--bench";
    if (!only_operands && takes_value) {
      if (i + 1 == args.size()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      const std::string& value = args[++i];
      if (arg == "--dict") {
        options.dict = value;
      } else if (arg == "--mode") {
        const auto mode = ModeNamed(value);
        if (!mode) {
          error = "unknown mode: " + value;
          return std::nullopt;
        }
        options.mode = *mode;
      } else {
        std::size_t used = 0;
        int runs = 0;
        try {
          runs = std::stoi(value, &used);
        } catch (const std::exception&) {
          used = 0;
        }
        if (used != value.size() || runs < 1) {
          error = "--bench needs a positive number, not " + value;
          return std::nullopt;
        }
        options.bench_runs = runs;
      }
    } else if (!only_operands && arg == "--count") {
      options.count_only = true;
    } else if (!only_operands && arg == "--dump") {
      options.dump = true;
    } else if (!only_operands && arg == "--") {
      only_operands = true;
    } else if (!only_operands && arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      error = "unknown option: " + arg;
      return std::nullopt;
    } else if (options.input) {
      error = "only one INPUT may be given";
      return std::nullopt;
    } else {
      options.input = arg;
    }
  }
  if (options.dump && options.input) {
    error = "--dump takes no INPUT";
    return std::nullopt;
  }
  return options;
}

}  // namespace literak::find
