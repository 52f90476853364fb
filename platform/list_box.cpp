/*
 * Draws a flat list of single-line rows straight from an item model, each with an optional note
 * beside its text, and handles scrolling, selection by key or mouse, and tooltips for shortened
 * texts. The vertical scroll bar counts in rows, so its value is the index of the top row, and
 * painting, hit testing and scrolling all start from it. Model signals, resizes and height changes
 * lead to UpdateScrollRange, which keeps that bar in step with the row count. The selection is one
 * row number, -1 for none, and keys and clicks change it through setItemIndex. Painting and
 * tooltips share one layout routine, so they agree on which texts are cut.
 */
#include "list_box.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>

#include "accessible_widgets.h"

namespace platform {

TListBox::TListBox(QWidget* parent) : QAbstractScrollArea(parent) {
  InstallAccessibleWidgets();
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  // One scroll step is one row.
  verticalScrollBar()->setSingleStep(1);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
          qOverload<>(&QWidget::update));
  // Drawing the scroll bar costs far more than a row of text: rows added out
  // of sight move it at most every 50 ms, which looks the same.
  range_update_.setSingleShot(true);
  range_update_.setInterval(50);
  connect(&range_update_, &QTimer::timeout, this, &TListBox::UpdateScrollRange);
}

// Accepts null, which leaves an empty list. The selection is dropped because a row number means
// nothing in another model.
void TListBox::setModel(QAbstractItemModel* model) {
  if (model_) disconnect(model_, nullptr, this, nullptr);
  model_ = model;
  item_index_ = -1;
  if (model_) {
    const auto changed = [this] {
      UpdateScrollRange();
      viewport()->update();
    };
    // Rows added out of sight change only the scroll bar: a search that
    // finds millions of words adds them in batches, mostly below the view.
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int) {
              // The comparison includes equality because the row just after the whole ones may be
              // partly visible. With top row 5 and 10 whole rows in sight, an insertion at row 15
              // repaints at once and one at row 16 waits for the timer.
              if (first <= TopIndex() + RowsInSight()) {
                UpdateScrollRange();
                viewport()->update();
              } else if (!range_update_.isActive()) {
                // A running timer is not restarted, since a steady stream of batches would
                // otherwise put the update off until the stream ended.
                range_update_.start();
              }
            });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this, changed] {
      // A selection past the new end moves to the last row. When the list is emptied, Count() - 1
      // is -1, which is the value for no selection.
      item_index_ = std::min(item_index_, Count() - 1);
      changed();
    });
    connect(model_, &QAbstractItemModel::modelReset, this, [this, changed] {
      item_index_ = -1;
      verticalScrollBar()->setValue(0);
      changed();
    });
    connect(model_, &QAbstractItemModel::dataChanged, viewport(), qOverload<>(&QWidget::update));
  }
  UpdateScrollRange();
  viewport()->update();
}

void TListBox::setItemHeight(int height) {
  // The height divides pixel positions in RowAt and RowsInSight, so it must never be zero.
  item_height_ = std::max(1, height);
  UpdateScrollRange();
  viewport()->update();
}

int TListBox::Count() const { return model_ ? model_->rowCount() : 0; }

int TListBox::TopIndex() const { return verticalScrollBar()->value(); }

QRect TListBox::RowRect(int row) const {
  return {0, (row - TopIndex()) * item_height_, viewport()->width(), item_height_};
}

int TListBox::RowAt(int y) const {
  // Integer division rounds toward zero, so without this test a y of -5 at a row height of 20
  // would hit the top row.
  if (y < 0) return -1;
  const int row = TopIndex() + y / item_height_;
  return row < Count() ? row : -1;
}

// Counts whole rows only, but at least one, so that a viewport lower than a row still has a page
// step. A viewport 205 pixels high with rows of 20 gives 10.
int TListBox::RowsInSight() const { return std::max(1, viewport()->height() / item_height_); }

void TListBox::UpdateScrollRange() {
  // The range is brought up to date here, so an update still waiting on the timer is no longer
  // needed.
  range_update_.stop();
  QScrollBar* bar = verticalScrollBar();
  bar->setPageStep(RowsInSight());
  // The largest value puts the last row at the bottom of the view: 100 rows with 10 in sight give
  // 0 to 90.
  bar->setRange(0, std::max(0, Count() - RowsInSight()));
}

void TListBox::setItemIndex(int row) {
  // A row outside the list clears the selection instead of being clamped to the nearest row.
  if (row < -1 || row >= Count()) row = -1;
  item_index_ = row;
  if (row >= 0) ScrollTo(row);
  viewport()->update();
  // A screen reader follows the selected row, and reads it when the list
  // has the focus.
  if (row >= 0 && QAccessible::isActive()) {
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(row);
    QAccessible::updateAccessibility(&selection);
    if (hasFocus()) {
      QAccessibleEvent focus(this, QAccessible::Focus);
      focus.setChild(row);
      QAccessible::updateAccessibility(&focus);
    }
  }
}

// Scrolls by the least that brings the row wholly into view. With 10 rows in sight from row 0,
// going to row 12 sets the value to 3, which shows rows 3 to 12.
void TListBox::ScrollTo(int row) {
  QScrollBar* bar = verticalScrollBar();
  if (row < bar->value())
    bar->setValue(row);
  else if (row >= bar->value() + RowsInSight())
    bar->setValue(row - RowsInSight() + 1);
}

void TListBox::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRange();
}

void TListBox::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const int count = Count();
  const int top = TopIndex();
  const int width = viewport()->width();
  const QPalette& colours = palette();
  const int current = CurrentRow();
  // Worked out once for the whole paint, as it measures every text in sight; all rows then share
  // one note column.
  const int note_column = NoteColumn();
  // The loop ends on the pixel height and not on RowsInSight(), so a row cut by the bottom edge is
  // painted too. Without a model the count is 0 and nothing is drawn.
  for (int row = top, y = 0; row < count && y < viewport()->height(); ++row, y += item_height_) {
    const QRect line(0, y, width, item_height_);
    const bool selected = row == item_index_;
    if (selected)
      painter.fillRect(line, colours.color(hasFocus() ? QPalette::Active : QPalette::Inactive,
                                           QPalette::Highlight));
    painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const RowLayout layout = LayOut(row, line, note_column);
    if (!layout.note.isEmpty())
      painter.drawText(layout.note_room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       layout.note);
    painter.drawText(layout.text_room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     layout.text);
    if (row == current && hasFocus()) DrawFocusFrame(painter, line, selected);
  }
}

int TListBox::NoteColumn() const {
  // Just past the widest text in sight, or the longest of the whole list
  // (by its letters, which the model knows without a font).
  const QFontMetrics metrics = fontMetrics();
  int widest = 0;
  if (Count() > 0)
    widest =
        metrics.horizontalAdvance(model_->data(model_->index(0, 0), kLongestTextRole).toString());
  const int top = TopIndex();
  // The extra row is the one that may show partly at the bottom.
  for (int row = top; row < Count() && row < top + RowsInSight() + 1; ++row)
    widest = std::max(widest, metrics.horizontalAdvance(
                                  model_->data(model_->index(row, 0), Qt::DisplayRole).toString()));
  // The 2 is the left margin that LayOut gives the text.
  return 2 + widest + kNoteGap;
}

TListBox::RowLayout TListBox::LayOut(int row, const QRect& line, int note_column) const {
  RowLayout layout;
  const QModelIndex index = model_->index(row, 0);
  const QString text = model_->data(index, Qt::DisplayRole).toString();
  layout.note = model_->data(index, kNoteRole).toString();
  const QFontMetrics metrics = fontMetrics();
  QRect room = line.adjusted(2, 0, -2, 0);
  if (!layout.note.isEmpty()) {
    // The notes stand in a column next to the words, not at the far end of
    // a wide list, where the eye loses the row; they keep their whole
    // width, and a text too long gives way.
    const int note_width = metrics.horizontalAdvance(layout.note);
    const int column = std::max(room.left(), std::min(note_column, room.right() - note_width));
    layout.note_room = QRect(column, room.top(), room.right() - column + 1, room.height());
    room.setRight(column - kNoteGap);
  }
  layout.text_room = room;
  layout.text = metrics.elidedText(text, Qt::ElideRight, room.width());
  // Eliding returns a text that fits unchanged, so any difference means it was shortened;
  // viewportEvent offers a tooltip only then.
  layout.cut = layout.text != text;
  return layout;
}

QString TListBox::ShownText(int row) const {
  if (row < 0 || row >= Count()) return {};
  return LayOut(row, RowRect(row), NoteColumn()).text;
}

QRect TListBox::NoteRect(int row) const {
  if (row < 0 || row >= Count()) return {};
  const RowLayout layout = LayOut(row, RowRect(row), NoteColumn());
  return layout.note.isEmpty() ? QRect() : layout.note_room;
}

bool TListBox::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const int row = RowAt(help->pos().y());
    if (row >= 0 && LayOut(row, RowRect(row), NoteColumn()).cut) {
      // The row's rectangle bounds the tip, which disappears once the pointer leaves that row.
      QToolTip::showText(help->globalPos(),
                         model_->data(model_->index(row, 0), Qt::DisplayRole).toString(),
                         viewport(), RowRect(row));
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

// With nothing selected the first row stands in, so a focused list still shows where the keyboard
// is. It gets the frame only, not the highlight.
int TListBox::CurrentRow() const {
  if (item_index_ >= 0) return item_index_;
  return Count() > 0 ? 0 : -1;
}

void TListBox::DrawFocusFrame(QPainter& painter, const QRect& line, bool selected) const {
  // As Qt's item views draw it for their current row (QCommonStyle's
  // CE_ItemViewItem), so that it looks the same in every style.
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.rect = line;
  frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
  frame.backgroundColor = palette().color(selected ? QPalette::Highlight : QPalette::Base);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void TListBox::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // The highlight colour and the focus frame both depend on the focus, so gaining or losing it
  // needs a repaint.
  viewport()->update();
}

void TListBox::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
  const int count = Count();
  if (count == 0) return QAbstractScrollArea::keyPressEvent(event);
  const int current = item_index_ < 0 ? 0 : item_index_;
  int target = -1;
  switch (event->key()) {
    case Qt::Key_Up:
      // With nothing selected, Up and Down both select the first row, the one already framed,
      // rather than stepping away from it.
      target = item_index_ < 0 ? 0 : current - 1;
      break;
    case Qt::Key_Down:
      target = item_index_ < 0 ? 0 : current + 1;
      break;
    case Qt::Key_PageUp:
      // Paging moves one row less than a page, so one row stays in sight for context: with 10 in
      // sight, Page Down from row 0 goes to row 9.
      target = current - (RowsInSight() - 1);
      break;
    case Qt::Key_PageDown:
      target = current + (RowsInSight() - 1);
      break;
    case Qt::Key_Home:
      target = 0;
      break;
    case Qt::Key_End:
      target = count - 1;
      break;
    default:
      return QAbstractScrollArea::keyPressEvent(event);
  }
  // Steps past either end stop at the first or last row, so Up on row 0 gives -1 and comes back to
  // 0. The early return for an empty list keeps the upper bound from falling below the lower.
  setItemIndex(std::clamp(target, 0, count - 1));
  event->accept();
}

void TListBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const int row = RowAt(event->position().toPoint().y());
    // A click below the last row leaves the selection as it was.
    if (row >= 0) setItemIndex(row);
  }
  QAbstractScrollArea::mousePressEvent(event);
}

}  // namespace platform
