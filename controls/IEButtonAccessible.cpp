/*
 * Presents a TIEButton to Qt's accessibility layer: name and press action are answered here,
 * everything else by QAccessibleWidget. Install() registers the factory through which Qt creates
 * these objects, and a press ends in the button's Click(), so slots see an ordinary clicked().
 */
#include "IEButtonAccessible.h"

#include "IEButton.h"

TIEButtonAccessible::TIEButtonAccessible(TIEButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

TIEButton* TIEButtonAccessible::Button() const { return static_cast<TIEButton*>(widget()); }

QString TIEButtonAccessible::NameOfCaption(const QString& caption) {
  QString name;
  name.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      // Keeps the second mark of a pair and steps over it: "A&&B" gives "A&B", "&Open" gives
      // "Open", and a lone trailing mark vanishes.
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) name += caption[++i];
      continue;
    }
    name += caption[i];
  }
  return name;
}

QString TIEButtonAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name) {
    // A name set for assistive technology on the widget wins, as for any
    // widget; else the caption.
    const QString set = widget()->accessibleName();
    return set.isEmpty() ? NameOfCaption(Button()->Caption()) : set;
  }
  return QAccessibleWidget::text(kind);
}

QStringList TIEButtonAccessible::actionNames() const {
  return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void TIEButtonAccessible::doAction(const QString& action) {
  if (action == pressAction()) {
    // As a click: nothing happens on a disabled button.
    if (widget()->isEnabled()) Button()->Click();
    return;
  }
  QAccessibleWidget::doAction(action);
}

void TIEButtonAccessible::Install() {
  static const bool installed = [] {
    QAccessible::installFactory([](const QString& class_name,
                                   QObject* object) -> QAccessibleInterface* {
      // The class name and widget check justify the cast below; nullptr lets Qt try other
      // factories.
      if (class_name == QLatin1String("TIEButton") && object != nullptr && object->isWidgetType())
        return new TIEButtonAccessible(static_cast<TIEButton*>(object));
      return nullptr;
    });
    return true;
  }();
  (void)installed;
}
