#include "test_application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace platform::testing {

namespace {

// The window tests' settings folder: their own, emptied before each test, so
// that no test sees what an earlier one (or the user) chose.
class OwnSettingsFolder : public ::testing::EmptyTestEventListener {
 public:
  OwnSettingsFolder() { qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit()); }
  void OnTestStart(const ::testing::TestInfo&) override {
    QDir(folder_.path()).removeRecursively();
    QDir().mkpath(folder_.path());
    // Qt takes the folder from the environment once; a test that moved it
    // elsewhere is undone here.
    qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace

TApplication& TestApplication() {
  static const bool settings_folder = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new OwnSettingsFolder);
    return true;
  }();
  (void)settings_folder;
  static int argc = 1;
  static char name[] = "literak-tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt objects of the tests may outlive the tests' statics.
  static TApplication* application = new TApplication(argc, argv);
  return *application;
}

// Call this before opening the box. If no modal appears, the timer keeps polling and acts on the
// next one, even in a later test.
void WhenModalShows(std::function<void(QWidget& modal)> action) {
  auto* timer = new QTimer(&TestApplication());
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    // Stopped before the action, which may run events and would otherwise be started again. The
    // timer is deleted later because this code is running in its own signal.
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

std::vector<QString> ButtonTextsLeftToRight(const QMessageBox& box) {
  std::vector<QAbstractButton*> buttons;
  for (QAbstractButton* button : box.buttons())
    if (button->isVisible()) buttons.push_back(button);
  const auto left = [&](const QAbstractButton* button) {
    // Positions are mapped to the box, since a button's own x counts from its parent.
    return button->mapTo(&box, QPoint()).x();
  };
  std::sort(buttons.begin(), buttons.end(),
            [&](QAbstractButton* a, QAbstractButton* b) { return left(a) < left(b); });
  std::vector<QString> texts;
  for (const QAbstractButton* button : buttons) texts.push_back(button->text());
  return texts;
}

}  // namespace platform::testing
