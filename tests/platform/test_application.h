// What the window tests share: the one application object of a test
// program, and a way to act on a modal box from inside its own loop, so that
// tests drive real modal boxes as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <functional>
#include <vector>

#include "application.h"

class QMessageBox;
class QString;
class QWidget;

namespace platform::testing {

// Made on first use and kept for the whole test program, as in a program.
TApplication& TestApplication();

// A fixture base that makes the application object before the fixture's own
// widgets exist.
struct WithApplication : ::testing::Test {
  WithApplication() { TestApplication(); }
};

// Runs `action` once on the next modal widget as soon as it is shown; the
// action is expected to close it (or to arrange that it closes).
void WhenModalShows(std::function<void(QWidget& modal)> action);

// Presses a key where the user's key would go: the modal box's focused
// control, which passes keys it does not use on to the box.
void PressKey(QWidget& window, Qt::Key key);

// The texts of a shown box's buttons as they stand on screen, left to right.
std::vector<QString> ButtonTextsLeftToRight(const QMessageBox& box);

}  // namespace platform::testing
