/*
 * Finds the other forms of a word by going from the word to its bases and from each base to its
 * lines. BasesOf looks the word up in the extended list, and FormsOf and FormLines both start from
 * its result. FormsOf returns plain words, while FormLines hands out lines as the list stores
 * them. The built-in search itself comes from a provider function registered at run time, and
 * until one is set there are no answers.
 */
#include "word_forms_search.h"

#include <atomic>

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
      // The current line's place in the text plus its length is its LF, so the next line starts
      // one byte later. This needs lines that are views into that same text.
      const std::size_t start =
          static_cast<std::size_t>(line_.data() - text.data()) + line_.size() + 1;
      const std::size_t lf = text.find('\n', start);
      // The last line may lack an LF; it then runs to the end of the text.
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

std::atomic<WordFormsProvider> provider{nullptr};

}  // namespace

// The release store pairs with the acquire load in BuiltInWordForms: a thread that sees the
// provider also sees what was written before it was set.
void SetWordFormsProvider(WordFormsProvider p) { provider.store(p, std::memory_order_release); }

const WordFormsSearch* BuiltInWordForms() {
  const WordFormsProvider p = provider.load(std::memory_order_acquire);
  return p != nullptr ? p() : nullptr;
}

std::vector<std::string> BaseFormsOf(std::string_view word) {
  std::vector<std::string> bases;
  const WordFormsSearch* search = BuiltInWordForms();
  if (search == nullptr) return bases;
  for (const std::uint32_t base : search->BasesOf(word)) bases.push_back(search->BaseWord(base));
  return bases;
}

// Compares where the text lies and how long it is, not its content, so it costs nothing for
// millions of lines. A separate copy of a built-in list thus counts as an own list.
std::optional<DictionaryKind> WordFormsSearch::BuiltInKind(const WordList& list) const {
  const auto same = [&](const WordList* other) {
    return other != nullptr && other->Text().data() == list.Text().data() &&
           other->Text().size() == list.Text().size();
  };
  if (same(&extended_)) return DictionaryKind::Extended;
  if (same(standard_)) return DictionaryKind::Standard;
  return std::nullopt;
}

std::vector<std::uint32_t> WordFormsSearch::BasesOf(std::string_view word) const {
  std::vector<std::uint32_t> bases;
  if (const auto line = finder_.Find(word))
    forms_.BasesOfLine(DictionaryKind::Extended, static_cast<std::uint32_t>(*line), bases);
  return bases;
}

// Delivers the forms group by group, in the order of the bases, with the base's own line first
// where the list has it. A line that is a form of two bases is delivered once for each.
void WordFormsSearch::FormLines(std::string_view word, const WordList& list,
                                const std::function<void(std::string_view)>& deliver) const {
  const std::vector<std::uint32_t> bases = BasesOf(word);
  if (bases.empty()) return;
  struct LineGroup {
    std::string base;  // stored
    std::string_view base_line;
    std::vector<std::string_view> others;
  };
  std::vector<LineGroup> groups(bases.size());
  for (std::size_t g = 0; g < bases.size(); ++g)
    groups[g].base = UnscrambleWord(forms_.BaseWord(bases[g]));  // the same XOR scrambles
  const auto take = [&](LineGroup& group, std::string_view line) {
    if (line == group.base)
      group.base_line = line;
    else
      group.others.push_back(line);
  };
  std::vector<std::uint32_t> lines;
  if (const auto kind = BuiltInKind(list)) {
    // One walker serves all bases: when the next base's lines start further back, it falls back to
    // a direct lookup.
    LineWalker walk(list);
    for (std::size_t g = 0; g < bases.size(); ++g) {
      forms_.LinesOfBase(*kind, bases[g], lines);
      for (const std::uint32_t line : lines)
        if (line < list.Count()) take(groups[g], walk(line));
    }
  } else {
    // The extended list's forms of each base, then the own list's lines
    // that hold one.
    std::unordered_map<std::string_view, std::vector<std::size_t>> wanted;
    // The keys are views into the extended list's text, and each maps to every group that wants
    // the line.
    LineWalker walk(extended_);
    for (std::size_t g = 0; g < bases.size(); ++g) {
      forms_.LinesOfBase(DictionaryKind::Extended, bases[g], lines);
      for (const std::uint32_t line : lines)
        if (line < extended_.Count()) wanted[walk(line)].push_back(g);
    }
    // Stored lines are compared with stored lines, so nothing is unscrambled in this pass over the
    // whole list.
    list.ForEachLine([&](std::size_t, std::string_view line) {
      const auto found = wanted.find(line);
      if (found == wanted.end()) return;
      for (const std::size_t g : found->second) take(groups[g], line);
    });
  }
  for (const LineGroup& group : groups) {
    // A null pointer means that no base line was found, as the view was never assigned.
    if (group.base_line.data() != nullptr) deliver(group.base_line);
    for (const std::string_view line : group.others) deliver(line);
  }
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
    // Without a kind these are the extended list's line numbers, so `from` must then be the
    // extended list too.
    forms_.LinesOfBase(source, base, lines);
    LineWalker walk(from);
    for (const std::uint32_t line : lines) {
      if (line >= from.Count()) continue;
      std::string form = UnscrambleWord(walk(line));
      // `own_holds` is called only when no kind is given, so it may be empty otherwise.
      if (!kind && !own_holds(form)) continue;
      if (form == base_word)
        has_base = true;
      else
        forms.push_back(std::move(form));
    }
    // The base is put in front only after the loop, as its line can come anywhere among the forms.
    // A base with no form in the list gives no group.
    if (has_base) forms.insert(forms.begin(), base_word);
    if (!forms.empty()) groups.push_back(std::move(forms));
  }
  return groups;
}

}  // namespace literak
