#include "test_application.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace platform::testing {

TApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "literak-tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt objects of the tests may outlive the tests' statics.
  static TApplication* application = new TApplication(argc, argv);
  return *application;
}

void WhenModalShows(std::function<void(QWidget& modal)> action) {
  auto* timer = new QTimer(&TestApplication());
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    action(*modal);
  });
  timer->start();
}

void PressKey(QWidget& window, Qt::Key key) {
  QWidget* focused = window.focusWidget();
  QTest::keyClick(focused != nullptr ? focused : &window, key);
}

}  // namespace platform::testing
