// "O autorze": who made the program, with mail and web links, and thanks to
// the makers of the word lists.
#pragma once

#include <memory>

#include "AboutDialog.h"

namespace Ui {
class TOautorze;
}

class TOautorze : public TAboutDialog {
  Q_OBJECT

 public:
  explicit TOautorze(QWidget* parent = nullptr);
  ~TOautorze() override;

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

  std::unique_ptr<Ui::TOautorze> ui;
};
