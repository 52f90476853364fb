/*
 * Registers a factory that Qt calls when it needs an accessible interface for an object. A list
 * box gets an interface that makes its row interfaces as they are asked for and remembers their
 * ids; a status panel and a plain form get simpler ones. Rows hold no copy of the list's data and
 * go back to the box for each answer. Qt caches the interface it makes for an object, so
 * InstallAccessibleWidgets has to run before a widget is first queried.
 */
#include "accessible_widgets.h"

#include <QPointer>

#include "list_box.h"
#include "status_panel.h"

namespace platform {
namespace {

// One row of a list box. It reads the row's text and state from the box as
// they stand, so it stays right when the list changes; a row beyond the end
// is no longer valid.
class ListRowAccessible : public QAccessibleInterface {
 public:
  ListRowAccessible(TListBox* box, int row) : box_(box), row_(row) {}

  // The QPointer becomes null when the box is destroyed, so a row that outlives its box reports
  // itself invalid. If a list shrinks from 10 rows to 5, row 7 turns invalid, and it is valid
  // again should the list grow back.
  bool isValid() const override { return box_ && row_ < box_->Count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return box_ ? box_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(box_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text kind) const override {
    // The validity test stands before the first use of the model because box_ may be null by then.
    if (kind != QAccessible::Name || !isValid() || box_->model() == nullptr) return {};
    const QModelIndex index = box_->model()->index(row_, 0);
    const QString text = box_->model()->data(index, Qt::DisplayRole).toString();
    const QString note = box_->model()->data(index, kNoteRole).toString();
    // A row "kot" with the note "5" is read as "kot, 5".
    return note.isEmpty() ? text : text + QStringLiteral(", ") + note;
  }

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect row = box_->RowRect(row_);
    // RowRect counts from the viewport's corner, while accessibility wants screen coordinates; the
    // size needs no mapping.
    return QRect(box_->viewport()->mapToGlobal(row.topLeft()), row.size());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    const bool selected = row_ == box_->ItemIndex();
    state.selected = selected;
    state.focusable = true;
    // The box holds the keyboard focus for all its rows, so the selected row is reported as
    // focused while the box has it.
    state.focused = selected && box_->hasFocus();
    const QRect row = box_->RowRect(row_);
    // A row scrolled wholly out of the viewport is still valid, but is marked invisible and
    // offscreen.
    state.invisible = !row.intersects(box_->viewport()->rect());
    state.offscreen = state.invisible;
    return state;
  }

 private:
  QPointer<TListBox> box_;
  int row_;
};

}  // namespace

TListBoxAccessible::TListBoxAccessible(TListBox* box) : QAccessibleWidget(box, QAccessible::List) {}

TListBoxAccessible::~TListBoxAccessible() {
  // Rows have no QObject whose destruction would make Qt drop their interfaces, so they are
  // deleted here by id.
  for (const QAccessible::Id id : std::as_const(rows_)) QAccessible::deleteAccessibleInterface(id);
}

TListBox* TListBoxAccessible::Box() const { return static_cast<TListBox*>(widget()); }

int TListBoxAccessible::childCount() const { return Box()->Count(); }

QAccessibleInterface* TListBoxAccessible::child(int index) const {
  // The range is checked before the cache, because rows_ may still hold rows from when the list
  // was longer.
  if (index < 0 || index >= Box()->Count()) return nullptr;
  const auto found = rows_.constFind(index);
  if (found != rows_.cend()) return QAccessible::accessibleInterface(*found);
  auto* row = new ListRowAccessible(Box(), index);
  // Registering hands the row to Qt's cache, which owns it from then on; rows_ keeps the id, and a
  // second request for the row gets the same interface.
  rows_.insert(index, QAccessible::registerAccessibleInterface(row));
  return row;
}

int TListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
  // Searches the rows made so far, not the whole list, so the cost follows how many rows have been
  // asked for.
  for (auto it = rows_.cbegin(); it != rows_.cend(); ++it)
    if (it.value() == id) return it.key();
  return -1;
}

QAccessibleInterface* TListBoxAccessible::childAt(int x, int y) const {
  const QPoint inside = Box()->viewport()->mapFromGlobal(QPoint(x, y));
  // A point on the frame or a scroll bar lies outside the viewport and belongs to no row.
  if (!Box()->viewport()->rect().contains(inside)) return nullptr;
  const int row = Box()->RowAt(inside.y());
  return row >= 0 ? child(row) : nullptr;
}

TStatusPanelAccessible::TStatusPanelAccessible(TStatusPanel* panel)
    : QAccessibleWidget(panel, QAccessible::StaticText) {}

QString TStatusPanelAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name) return static_cast<TStatusPanel*>(widget())->text();
  return QAccessibleWidget::text(kind);
}

void InstallAccessibleWidgets() {
  // The static's initializer runs on the first call; later calls find it done and do not install
  // the factory twice.
  static const bool installed = [] {
    QAccessible::installFactory(
        [](const QString& class_name, QObject* object) -> QAccessibleInterface* {
          // The casts to widget types below rely on this test.
          if (object == nullptr || !object->isWidgetType()) return nullptr;
          if (class_name == QLatin1String("platform::TListBox"))
            return new TListBoxAccessible(static_cast<TListBox*>(object));
          if (class_name == QLatin1String("platform::TStatusPanel"))
            return new TStatusPanelAccessible(static_cast<TStatusPanel*>(object));
          // A form made straight from QWidget is a window of its own when
          // it has no parent: Qt would call it a client area, which a
          // screen reader takes for filler, not for the application's frame.
          // Qt's own classes (a menu is a popup window too) keep theirs.
          auto* widget = static_cast<QWidget*>(object);
          // Qt calls the factory with the object's own class name first, then with those of its
          // base classes. Comparing class_name with the object's own class limits this branch to
          // the first call, and the superclass test limits it to direct children of QWidget, so a
          // form derived from QMainWindow is left to Qt.
          if (widget->windowType() == Qt::Window && !class_name.startsWith(QLatin1Char('Q')) &&
              class_name == QLatin1String(object->metaObject()->className()) &&
              object->metaObject()->superClass() == &QWidget::staticMetaObject)
            return new QAccessibleWidget(widget, QAccessible::Window);
          // Null tells Qt to go on to its other factories and the next base class, which is how a
          // class derived from TListBox still reaches the list branch.
          return nullptr;
        });
    return true;
  }();
  (void)installed;
}

}  // namespace platform
