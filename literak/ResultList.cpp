/*
 * Packs the words end to end in one buffer and finds each by its end offset; notes use a second
 * pair of buffers in the same way. Append only fills the buffers, and the views see rows up to
 * `published_`, which Publish moves forward and Clear resets.
 */
#include "ResultList.h"

#include "list_box.h"
#include "text.h"
#include "word_forms_search.h"

TResultList::TResultList(QObject* parent) : QAbstractListModel(parent) {}

void TResultList::Append(std::string_view word, std::string_view note, NoteUse use) {
  if (!note.empty() && use == NoteUse::ShownOnly) notes_exported_ = false;
  if (!note.empty() && !has_notes_) {
    has_notes_ = true;
    // Earlier words get empty notes, keeping both offset lists in step: a first note on the fourth
    // word puts three zeros before its own end.
    for (std::size_t i = 0; i < ends_.size(); ++i) note_ends_.Append(0);
  }
  // Must run before the word is stored, while ends_.size() is still its index; of equally long
  // words the first stays.
  if (ends_.size() == 0 || word.size() > Word(longest_).size()) longest_ = ends_.size();
  text_.Append(word.data(), word.size());
  ends_.Append(static_cast<std::uint32_t>(text_.size()));
  if (has_notes_) {
    notes_.Append(note.data(), note.size());
    note_ends_.Append(static_cast<std::uint32_t>(notes_.size()));
  }
}

void TResultList::Clear() {
  beginResetModel();
  text_.Clear();
  ends_.Clear();
  notes_.Clear();
  note_ends_.Clear();
  has_notes_ = false;
  notes_exported_ = true;
  longest_ = 0;
  published_ = 0;
  endResetModel();
}

void TResultList::ShowBaseForms(bool show) {
  if (show == show_bases_) return;
  show_bases_ = show;
  // With no published rows the last index would be -1.
  if (published_ > 0) emit dataChanged(index(0), index(published_ - 1), {platform::kNoteRole});
}

void TResultList::Publish() {
  const int count = static_cast<int>(ends_.size());
  if (count == published_) return;
  // The last row is inclusive: with 10 rows published and 14 held, rows 10 to 13 are announced.
  beginInsertRows({}, published_, count - 1);
  published_ = count;
  endInsertRows();
}

std::string_view TResultList::Word(std::size_t index) const {
  // After "kot" and "as" the ends are 3 and 5, so word 1 spans bytes 3 to 5.
  const std::size_t start = index == 0 ? 0 : ends_[index - 1];
  return {text_.data() + start, ends_[index] - start};
}

std::string_view TResultList::Note(std::size_t index) const {
  if (!has_notes_) return {};
  const std::size_t start = index == 0 ? 0 : note_ends_[index - 1];
  return {notes_.data() + start, note_ends_[index] - start};
}

int TResultList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : published_;
}

QVariant TResultList::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= published_) return {};
  const auto row = static_cast<std::size_t>(index.row());
  if (role == Qt::DisplayRole) return platform::FromCp1250(Word(row));
  if (role == platform::kNoteRole && show_bases_) {
    std::string bases;
    for (const std::string& base : literak::BaseFormsOf(Word(row)))
      bases += (bases.empty() ? "" : ", ") + base;
    return platform::FromCp1250(bases.empty() ? std::string("-") : bases);
  }
  if (role == platform::kNoteRole && HasNotes()) return platform::FromCp1250(Note(row));
  // The longest word may still be unpublished; then no text is given.
  if (role == platform::kLongestTextRole && longest_ < static_cast<std::size_t>(published_))
    return platform::FromCp1250(Word(longest_));
  return {};
}
