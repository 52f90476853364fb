/*
 * Registers a GoogleTest environment during static initialisation, so that one QApplication with a
 * fixed palette and font exists before the first test and is gone after the last.
 */
#include "button_environment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <memory>

namespace controls_test {
namespace {

class ButtonEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    app_ = std::make_unique<QApplication>(argc_, argv_);
    QPalette palette;
    palette.setColor(QPalette::Button, kFace);
    palette.setColor(QPalette::Light, kHighlight);
    palette.setColor(QPalette::Dark, kShadow);
    palette.setColor(QPalette::Window, kParent);
    palette.setColor(QPalette::WindowText, kText);
    palette.setColor(QPalette::Disabled, QPalette::Text, kGrayText);
    QApplication::setPalette(palette);
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    QApplication::setFont(font);
  }
  void TearDown() override { app_.reset(); }

 private:
  // QApplication keeps references to these, so they stand before app_ and outlive it.
  int argc_ = 1;
  char name_[16] = "ie_button_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

// GoogleTest takes ownership and deletes the environment itself.
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ButtonEnvironment);

}  // namespace
}  // namespace controls_test
