/*
 * Parses the thesaurus text into a map from headword to senses, then flattens the map into number
 * tables followed by the joined text of the terms. Headwords and related words share one sorted
 * term list, and a link refers to its word by the position in that list. The list must therefore
 * be complete, sorted and free of repeats before the first link is written. The start of one entry
 * in a table is also the end of the entry before it, which is why two tables get a closing value.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cp1250.h"
#include "iso8859_2.h"
#include "preparation_error.h"
#include "ranks_thesaurus_preparation.h"
#include "thesaurus.h"

namespace literak::prepare {
namespace {

struct Link {
  std::string word;
  Relation relation = Relation::Synonym;
  bool vulgar = false;
};
using Sense = std::vector<Link>;

std::string Cp1250(std::string_view utf8) { return cp1250::FromUtf8(utf8).bytes; }

// The labels the thesaurus puts in brackets after a word. Any other
// bracket ("przyjść (do głowy)") is part of the word.
struct Label {
  std::string text;  // with the brackets, Windows-1250
  std::optional<Relation> relation;
  bool vulgar = false;
};

// Built once, on first use. The labels are converted because ParseLink compares them with text
// that is already in Windows-1250.
const std::vector<Label>& Labels() {
  static const std::vector<Label> labels = [] {
    std::vector<Label> l;
    l.push_back({Cp1250("(pojęcie nadrzędne)"), Relation::Broader, false});
    l.push_back({Cp1250("(pojęcie podrzędne)"), Relation::Narrower, false});
    l.push_back({Cp1250("(antonim)"), Relation::Antonym, false});
    l.push_back({Cp1250("(wulg.)"), std::nullopt, true});
    for (const char* plain : {"(pot.)", "(przestarz.)", "(książk.)", "(żart.)", "(specjalist.)",
                              "(oficj.)", "(poet.)", "(obraźl.)", "(nadużyw.)", "(euf.)"})
      l.push_back({Cp1250(plain), std::nullopt, false});
    return l;
  }();
  return labels;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Takes known labels off the end until a whole pass finds none. One pass is not enough when the
// labels stand in another order than in the table: "x (wulg.) (pot.)" loses "(pot.)" in the first
// pass and "(wulg.)" in the second, which leaves "x" marked vulgar. A bracket that is not in the
// table ends the stripping and stays in the word. An item made up of labels alone gives an empty
// word, which the caller drops.
Link ParseLink(std::string_view item) {
  Link link;
  item = Trim(item);
  for (bool stripped = true; stripped;) {
    stripped = false;
    for (const Label& label : Labels()) {
      if (!item.ends_with(label.text)) continue;
      item = Trim(item.substr(0, item.size() - label.text.size()));
      if (label.relation) link.relation = *label.relation;
      link.vulgar = link.vulgar || label.vulgar;
      stripped = true;
    }
  }
  link.word = std::string(item);
  return link;
}

// Gives at least one part, and keeps empty ones: "a||b" gives "a", "" and "b". The parts are
// views, so the text behind the line must outlive them.
std::vector<std::string_view> Split(std::string_view line, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(sep, start);
    parts.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

void Append32(std::string& out, std::uint32_t value) {
  char bytes[4];
  std::memcpy(bytes, &value, 4);
  out.append(bytes, 4);
}

}  // namespace

std::string PrepareThesaurus(std::string_view mythes_dat, ThesaurusReport& report) {
  report = {};
  std::string text(mythes_dat);
  // The conversion works on a private copy, and must come before parsing since the labels are
  // matched as Windows-1250. All the line and item views below point into this copy.
  iso8859_2::ToCp1250InPlace(text.data(), text.size());
  std::vector<std::string_view> lines = Split(text, '\n');
  if (lines.empty() || Trim(lines[0]) != "ISO8859-2")
    throw PreparationError("the thesaurus does not start with its encoding, ISO8859-2");

  std::map<std::string, std::vector<Sense>> headwords;
  // The index is moved on as soon as a line is read, so in the error messages i is the line's
  // number counted from 1.
  for (std::size_t i = 1; i < lines.size();) {
    const std::string_view line = Trim(lines[i++]);
    if (line.empty()) continue;
    const std::vector<std::string_view> head = Split(line, '|');
    std::size_t count = 0;
    if (head.size() != 2 || Trim(head[0]).empty() ||
        std::from_chars(head[1].data(), head[1].data() + head[1].size(), count).ec != std::errc{})
      throw PreparationError("line " + std::to_string(i) + " is no headword line");
    // Compared by subtraction, as i + count could overflow for a huge count.
    if (count > lines.size() - i)
      throw PreparationError("the senses of line " + std::to_string(i) + " run past the end");
    // A headword that occurs again adds its senses to those it already has.
    std::vector<Sense>& senses = headwords[std::string(Trim(head[0]))];
    for (std::size_t s = 0; s < count; ++s) {
      const std::vector<std::string_view> items = Split(lines[i++], '|');
      Sense sense;
      // The first item is the part of speech, always "-" here.
      for (std::size_t k = 1; k < items.size(); ++k) {
        Link link = ParseLink(items[k]);
        if (!link.word.empty()) sense.push_back(std::move(link));
      }
      if (!sense.empty()) senses.push_back(std::move(sense));
      // Counts the sense lines read, including those that gave no link and are not stored.
      ++report.senses;
    }
  }

  // Every term, headword or related word, once, in byte order.
  std::vector<std::string> terms;
  for (const auto& [word, senses] : headwords) {
    terms.push_back(word);
    for (const Sense& sense : senses)
      for (const Link& link : sense) terms.push_back(link.word);
  }
  // The binary search in number() needs this same order. It finds an exact match for every link,
  // because all link words were put into the list above.
  std::sort(terms.begin(), terms.end());
  terms.erase(std::unique(terms.begin(), terms.end()), terms.end());
  // The relation and the vulgar mark are packed above the term number in one 32-bit value, so a
  // larger number would run into them.
  if (terms.size() >= (1u << kThesaurusTermBits))
    throw PreparationError("too many terms for the links' 24 bits");
  const auto number = [&](const std::string& word) {
    return static_cast<std::uint32_t>(std::lower_bound(terms.begin(), terms.end(), word) -
                                      terms.begin());
  };

  std::string words;
  std::vector<std::uint32_t> term_ends;
  std::vector<std::uint32_t> term_senses;
  std::vector<std::uint32_t> sense_links;
  std::vector<std::uint32_t> links;
  for (const std::string& term : terms) {
    words += term;
    term_ends.push_back(static_cast<std::uint32_t>(words.size()));
    // Written for words that are no headwords too; such a term has the same start as the next one,
    // which means no senses.
    term_senses.push_back(static_cast<std::uint32_t>(sense_links.size()));
    const auto found = headwords.find(term);
    if (found == headwords.end()) continue;
    ++report.headwords;
    for (const Sense& sense : found->second) {
      sense_links.push_back(static_cast<std::uint32_t>(links.size()));
      for (const Link& link : sense)
        links.push_back(number(link.word) |
                        (static_cast<std::uint32_t>(link.relation) << kThesaurusTermBits) |
                        (link.vulgar ? kThesaurusVulgarBit : 0u));
    }
  }
  // Closing values, so that the last term and the last sense have an end as well; the sense count
  // is taken before its table gets one. If "kot" has one sense with a link to "zwierz", term_ends
  // is 3, 9, term_senses is 0, 1, 1, sense_links is 0, 1, and the one link holds term number 1.
  term_senses.push_back(static_cast<std::uint32_t>(sense_links.size()));
  const auto sense_count = static_cast<std::uint32_t>(sense_links.size());
  sense_links.push_back(static_cast<std::uint32_t>(links.size()));
  report.terms = terms.size();
  report.links = links.size();

  std::string out(kThesaurusMagic);
  Append32(out, static_cast<std::uint32_t>(terms.size()));
  Append32(out, sense_count);
  Append32(out, static_cast<std::uint32_t>(links.size()));
  Append32(out, static_cast<std::uint32_t>(words.size()));
  // A reader can work out where each table starts from the four counts: the tables hold terms,
  // terms + 1, senses + 1 and links values, in this order.
  for (auto* table : {&term_ends, &term_senses, &sense_links, &links})
    for (std::uint32_t v : *table) Append32(out, v);
  out += words;
  return out;
}

}  // namespace literak::prepare
