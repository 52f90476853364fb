// "O programie": the program's title, version and legal notice.
#pragma once

#include "AboutDialog.h"
#include "ui_AboutProgramDialog.h"

class TOprogramie : public TAboutDialog {
  Q_OBJECT

 public:
  explicit TOprogramie(QWidget* parent = nullptr);
  Ui::TOprogramie& Form() { return ui; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void btnOKClick();
  void Memo1Click();
  void Memo1Enter();

  Ui::TOprogramie ui;
};
