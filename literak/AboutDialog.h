// What the two about dialogs share: a fixed modal box with a title bar but
// no close box or system menu, centred on the screen, that Escape does not
// close (neither has a cancel button). OK closes it.
#pragma once

#include <QDialog>

class QLabel;

class TAboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutDialog(QWidget* parent);

 protected:
  // Fixes the size and place once the form's description has been applied.
  void FinishLayout();
  void keyPressEvent(QKeyEvent* event) override;
  // Centres the box once its frame exists, so the frame is counted too.
  void showEvent(QShowEvent* event) override;
  // Labels take the width of their text.
  static void FitToText(QLabel* label);
};
