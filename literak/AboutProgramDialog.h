// "O programie": the program's title, version and legal notice.
#pragma once

#include <memory>

#include "AboutDialog.h"

namespace Ui {
class TOprogramie;
}

class TOprogramie : public TAboutDialog {
  Q_OBJECT

 public:
  explicit TOprogramie(QWidget* parent = nullptr);
  ~TOprogramie() override;

  // CzytajTo.txt as the program finds it; empty when it is nowhere.
  static QString ReadmePath();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void btnOKClick();
  void Memo1Click();
  void Memo1Enter();
  void Label3Click();

  std::unique_ptr<Ui::TOprogramie> ui;
};
