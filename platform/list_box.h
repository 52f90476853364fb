// TListBox: a single-column list of texts with fixed-height rows, single
// selection and no sorting, over any list model.
//
// Qt's item views keep per-row layout data and walk it again whenever rows
// are added; with millions of rows arriving in batches that work grows with
// every batch. This box keeps nothing per row: it paints only the rows in
// sight and asks the model for their text, so adding rows costs the same
// however long the list already is. Assistive technology sees a named list
// with its rows (accessible_widgets.h).
#pragma once

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QPointer>
#include <QTimer>

class QPainter;

namespace platform {

// The model role of a row's note (its points, a verdict): drawn at the
// row's right end and read after the row's text by assistive technology.
inline constexpr int kNoteRole = Qt::UserRole + 1;
// The model role, asked of the first row, of the longest text of all rows:
// the notes stand in a column just past it.
inline constexpr int kLongestTextRole = Qt::UserRole + 2;

class TListBox : public QAbstractScrollArea {
  Q_OBJECT
  Q_PROPERTY(int ItemHeight READ ItemHeight WRITE setItemHeight)

 public:
  explicit TListBox(QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model);
  QAbstractItemModel* model() const { return model_; }

  int ItemHeight() const { return item_height_; }
  void setItemHeight(int height);

  int Count() const;
  // The selected row, or -1.
  int ItemIndex() const { return item_index_; }
  void setItemIndex(int row);
  // The first row in sight.
  int TopIndex() const;
  // A row's place in the viewport (it may lie outside it), and the row at a
  // height in the viewport, or -1 where there is none.
  QRect RowRect(int row) const;
  int RowAt(int y) const;
  // A row's text as painted: cut with "…" where the row has no room for it
  // all (the whole text is then the row's tooltip).
  QString ShownText(int row) const;
  // Where a row's note is painted (empty for a row without one).
  QRect NoteRect(int row) const;

 protected:
  bool viewportEvent(QEvent* event) override;

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The row the focus frame marks while the box has the focus: the selected
  // row, or the first while none is selected (-1 in an empty box).
  int CurrentRow() const;
  void DrawFocusFrame(QPainter& painter, const QRect& line, bool selected) const;
  // Where a row's text and its note go, and the text as it fits.
  struct RowLayout {
    QRect text_room;
    QRect note_room;
    QString text;
    QString note;
    bool cut = false;
  };
  RowLayout LayOut(int row, const QRect& line, int note_column) const;
  // Where the notes of the rows in sight begin.
  int NoteColumn() const;
  static constexpr int kNoteGap = 8;
  void UpdateScrollRange();
  void ScrollTo(int row);
  int RowsInSight() const;

  QPointer<QAbstractItemModel> model_;
  // Coalesces the scroll bar's updates for rows added out of sight.
  QTimer range_update_;
  int item_height_ = 13;
  int item_index_ = -1;
};

}  // namespace platform
