// What assistive technology (a screen reader, through Qt's AT-SPI bridge)
// learns of a TIEButton: a push button named by its caption, with a press
// action that clicks it, and whether it is disabled. The button paints
// itself, so Qt alone would show it as an unnamed filler.
#pragma once

#include <QAccessibleWidget>

class TIEButton;

class TIEButtonAccessible : public QAccessibleWidget {
 public:
  explicit TIEButtonAccessible(TIEButton* button);

  QString text(QAccessible::Text kind) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

  // The name a caption gives: without '&' marks ("&&" stands for one '&').
  static QString NameOfCaption(const QString& caption);

  // Makes Qt ask for this interface for every TIEButton; once per process.
  static void Install();

 private:
  TIEButton* Button() const;
};
