/*
 * A base for dialogs of fixed size that have a title but no close button, open centred and ignore
 * Escape.
 */
#include "AboutDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

#include "screen.h"
#include "window_font.h"

TAboutDialog::TAboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(WindowFont());
}

void TAboutDialog::FinishLayout() { setFixedSize(size()); }

void TAboutDialog::showEvent(QShowEvent* event) {
  // Spontaneous shows come from the window system, such as a restore after minimising, and leave
  // the window where the user put it.
  if (!event->spontaneous()) platform::CenterOnScreen(*this);
  QDialog::showEvent(event);
}

void TAboutDialog::keyPressEvent(QKeyEvent* event) {
  // QDialog would reject the dialog on Escape, so the key is consumed here.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TAboutDialog::FitToText(QLabel* label) { label->resize(label->sizeHint()); }
