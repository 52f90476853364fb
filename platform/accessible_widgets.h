// What assistive technology (a screen reader, through Qt's AT-SPI bridge)
// learns of the platform's own widgets, which paint themselves and so say
// nothing through Qt alone:
// - TListBox: a list, named by its label (the label's buddy), whose rows
//   are list items named by their text, with the selected row marked. The
//   mark is all a reader gets of the selection: Qt 6.4's bridge offers the
//   Selection interface for no object at all (AtSpiAdaptor::
//   accessibleInterfaces, atspiadaptor.cpp; it came with
//   QAccessibleSelectionInterface in Qt 6.5), not even for Qt's own views.
// - TStatusPanel: a static text whose name is the panel's text.
// - A form derived straight from QWidget, shown as a window of its own: a
//   window (a frame, over AT-SPI), as a main window is.
#pragma once

#include <QAccessibleWidget>

namespace platform {

class TListBox;
class TStatusPanel;

class TListBoxAccessible : public QAccessibleWidget {
 public:
  explicit TListBoxAccessible(TListBox* box);
  ~TListBoxAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  TListBox* Box() const;
  // Row interfaces made on demand (a list may hold millions of rows) and
  // kept, by row, so that a row keeps its identity for the bridge.
  mutable QHash<int, QAccessible::Id> rows_;
};

class TStatusPanelAccessible : public QAccessibleWidget {
 public:
  explicit TStatusPanelAccessible(TStatusPanel* panel);
  QString text(QAccessible::Text kind) const override;
};

// Makes Qt ask for these interfaces for every list box, status panel and
// such form; once per process.
void InstallAccessibleWidgets();

}  // namespace platform
