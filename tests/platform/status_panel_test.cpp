#include "status_panel.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QtTest/QTest>

#include "test_application.h"

namespace {

using platform::TStatusPanel;
using platform::testing::WithApplication;

// Records what a panel showed at each of its paints.
struct PaintRecorder : QObject {
  QStringList painted;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted << static_cast<TStatusPanel*>(watched)->text();
    return false;
  }
};

class StatusPanel : public WithApplication {
 protected:
  void SetUp() override {
    panel_.resize(200, 17);
    panel_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel_));
    QTest::qWait(3 * TStatusPanel::kFrameMilliseconds);  // the first paints of the window
    panel_.installEventFilter(&recorder_);
  }
  TStatusPanel panel_;
  PaintRecorder recorder_;
};

// A search sets a new count at every pass of the event loop; the panel
// paints at most once per frame, and the last text always reaches the screen.
TEST_F(StatusPanel, RepaintsAtMostOncePerFrameAndEndsOnTheNewestText) {
  QElapsedTimer clock;
  clock.start();
  int texts = 0;
  while (clock.elapsed() < 100) {
    panel_.setText(QStringLiteral("Znaleziono %1 wyrazów").arg(++texts));
    QCoreApplication::processEvents();
  }
  const qint64 elapsed = clock.elapsed();
  EXPECT_GT(texts, 50);
  EXPECT_LE(recorder_.painted.size(), elapsed / TStatusPanel::kFrameMilliseconds + 2);
  EXPECT_GE(recorder_.painted.size(), 1);
  const QString last = QStringLiteral("Znaleziono %1 wyrazów").arg(texts);
  EXPECT_EQ(panel_.text(), last);
  QTest::qWait(3 * TStatusPanel::kFrameMilliseconds);
  ASSERT_FALSE(recorder_.painted.isEmpty());
  EXPECT_EQ(recorder_.painted.last(), last);
}

TEST_F(StatusPanel, TextAfterAQuietSpellPaintsAtTheNextPass) {
  QTest::qWait(2 * TStatusPanel::kFrameMilliseconds);
  recorder_.painted.clear();
  panel_.setText("Czas: 0,01 sekundy");
  QCoreApplication::processEvents();
  EXPECT_EQ(recorder_.painted, QStringList{"Czas: 0,01 sekundy"});
  panel_.setText("Czas: 0,01 sekundy");  // the same text again paints nothing
  QTest::qWait(2 * TStatusPanel::kFrameMilliseconds);
  EXPECT_EQ(recorder_.painted.size(), 1);
}

// The panel stands in for a framed label: same size, same pixels.
TEST(StatusPanelLooks, PaintsLikeASunkenFramedLabel) {
  platform::testing::TestApplication();
  QWidget row;
  auto* layout = new QHBoxLayout(&row);
  auto* label = new QLabel("Załadowano 272338 wyrazów.");
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* panel = new TStatusPanel;
  panel->setText(label->text());
  layout->addWidget(label);
  layout->addWidget(panel);
  label->setFixedSize(200, 17);
  panel->setFixedSize(200, 17);
  row.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
  EXPECT_EQ(panel->grab().toImage(), label->grab().toImage());
}

}  // namespace
