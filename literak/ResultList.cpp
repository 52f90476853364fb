#include "ResultList.h"

#include "text.h"

TResultList::TResultList(QObject* parent) : QAbstractListModel(parent) {}

void TResultList::Append(std::string_view word) {
  text_.Append(word.data(), word.size());
  ends_.Append(static_cast<std::uint32_t>(text_.size()));
}

void TResultList::Clear() {
  beginResetModel();
  text_.Clear();
  ends_.Clear();
  published_ = 0;
  endResetModel();
}

void TResultList::Publish() {
  const int count = static_cast<int>(ends_.size());
  if (count == published_) return;
  beginInsertRows({}, published_, count - 1);
  published_ = count;
  endInsertRows();
}

std::string_view TResultList::Word(std::size_t index) const {
  const std::size_t start = index == 0 ? 0 : ends_[index - 1];
  return {text_.data() + start, ends_[index] - start};
}

int TResultList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : published_;
}

QVariant TResultList::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= published_) return {};
  return platform::FromCp1250(Word(static_cast<std::size_t>(index.row())));
}
