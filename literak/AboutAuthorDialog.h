// "O autorze": who made the program, with mail and web links, and thanks to
// the makers of the word lists.
#pragma once

#include "AboutDialog.h"
#include "ui_AboutAuthorDialog.h"

class TOautorze : public TAboutDialog {
  Q_OBJECT

 public:
  explicit TOautorze(QWidget* parent = nullptr);
  Ui::TOautorze& Form() { return ui; }

  // The targets of the three links.
  static QString AuthorMailTarget();
  static QString ThanksMailTarget();
  static QString AuthorWebTarget();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Button1Click();
  void Label2Click();
  void Label6Click();
  void Label8Click();

  Ui::TOautorze ui;
};
