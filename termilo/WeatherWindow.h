// Termilo's one window: a slider for the temperature with its readout, two
// radio buttons for the sun, "&Raport" for the weather report, "&Zamknij" to
// end the program, and the apple whose double click shows the credits.
//
// The layout lives in WeatherWindow.ui. The window keeps no state of its own: each
// handler reads the controls when it runs, and the words come from texts.h.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  void TrackBar1Change();
  void Button1Click();
  void Button3Click();
  void japko();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<Ui::TForm1> ui;
};
