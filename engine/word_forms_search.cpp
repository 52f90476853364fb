#include "word_forms_search.h"

#include "scramble.h"

namespace literak {
namespace {

// The lines of a list asked for in ascending order: a prepared list finds
// a line from its checkpoint, up to 63 lines before it, so a line near the
// one before is reached from there instead.
class LineWalker {
 public:
  explicit LineWalker(const WordList& list) : list_(list) {}

  std::string_view operator()(std::size_t index) {
    if (list_.Prepared() == nullptr || !has_last_ || index < last_ ||
        index - last_ > PreparedList::kCheckpointStep) {
      Remember(index, list_.Line(index));
      return line_;
    }
    const std::string_view text = list_.Text();
    while (last_ < index) {
      const std::size_t start =
          static_cast<std::size_t>(line_.data() - text.data()) + line_.size() + 1;
      const std::size_t lf = text.find('\n', start);
      line_ = text.substr(start, (lf == std::string_view::npos ? text.size() : lf) - start);
      ++last_;
    }
    return line_;
  }

 private:
  void Remember(std::size_t index, std::string_view line) {
    has_last_ = true;
    last_ = index;
    line_ = line;
  }

  const WordList& list_;
  bool has_last_ = false;
  std::size_t last_ = 0;
  std::string_view line_;
};

}  // namespace

std::vector<std::uint32_t> WordFormsSearch::BasesOf(std::string_view word) const {
  std::vector<std::uint32_t> bases;
  if (const auto line = finder_.Find(word))
    forms_.BasesOfLine(DictionaryKind::Extended, static_cast<std::uint32_t>(*line), bases);
  return bases;
}

std::vector<WordFormsSearch::Group> WordFormsSearch::FormsOf(
    std::string_view word, std::optional<DictionaryKind> kind, const WordList* list,
    const std::function<bool(std::string_view)>& own_holds) const {
  std::vector<Group> groups;
  std::vector<std::uint32_t> lines;
  for (const std::uint32_t base : BasesOf(word)) {
    const std::string base_word = forms_.BaseWord(base);
    Group forms;
    bool has_base = false;
    const DictionaryKind source = kind.value_or(DictionaryKind::Extended);
    const WordList& from = kind && list != nullptr ? *list : extended_;
    forms_.LinesOfBase(source, base, lines);
    LineWalker walk(from);
    for (const std::uint32_t line : lines) {
      if (line >= from.Count()) continue;
      std::string form = UnscrambleWord(walk(line));
      if (!kind && !own_holds(form)) continue;
      if (form == base_word)
        has_base = true;
      else
        forms.push_back(std::move(form));
    }
    if (has_base) forms.insert(forms.begin(), base_word);
    if (!forms.empty()) groups.push_back(std::move(forms));
  }
  return groups;
}

}  // namespace literak
