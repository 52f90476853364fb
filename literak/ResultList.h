// The found words of the last search, as the model behind the result list.
//
// A root search on the extended dictionary finds millions of words, so the
// words are kept in one buffer (Windows-1250, as found) and the list view
// asks only for the rows it paints. Appending does not tell the view at once:
// Publish() announces all new rows in one batch, at the search's progress
// points and at its end. Nothing visible changes by this, since the view
// paints only while events are processed.
//
// A word may carry a note: its points, the verdict of a word check, or the
// relation group of a search by meaning. The notes are kept apart and only
// once some word has one, so that a search without them costs no memory for
// them. Points and verdicts leave with the words when asked for; a group is
// there for the eye only (the group is no property of the word, and a list
// read back should hold words).
#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <string>
#include <string_view>

#include "growable_buffer.h"

class TResultList : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit TResultList(QObject* parent = nullptr);

  enum class NoteUse { Exported, ShownOnly };
  // A ShownOnly note makes all of the list's notes shown only: one search
  // gives one kind of note.
  void Append(std::string_view word, std::string_view note = {}, NoteUse use = NoteUse::Exported);
  void Clear();
  // Tells the views about the words appended since the last call.
  void Publish();

  // Every word held, published or not.
  std::size_t Count() const { return ends_.size(); }
  std::string_view Word(std::size_t index) const;
  // The word's note, empty where it has none.
  std::string_view Note(std::size_t index) const;
  bool HasNotes() const { return has_notes_; }
  // Whether the notes go along when the words leave with their notes: not
  // shown-only ones.
  bool HasExportedNotes() const { return has_notes_ && notes_exported_; }
  // Whether the list shows each word's base forms as its note, in place of
  // the note it holds; looked up for the rows painted only, and never
  // exported.
  void ShowBaseForms(bool show);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  literak::GrowableBuffer<char> text_;
  literak::GrowableBuffer<std::uint32_t> ends_;
  literak::GrowableBuffer<char> notes_;
  literak::GrowableBuffer<std::uint32_t> note_ends_;  // empty until the first note
  bool has_notes_ = false;
  bool notes_exported_ = true;
  bool show_bases_ = false;
  std::size_t longest_ = 0;  // the index of the longest word, by its bytes
  int published_ = 0;
};
