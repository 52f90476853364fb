/*
 * Drives the real TForm1 through simulated clicks and keys and compares what its widgets and
 * message boxes then show. The fixture builds and shows a new form for each test, and ui() finds
 * its controls by object name. Tests that open a box first register a callback with
 * WhenModalShows, then click; the callback copies the box into a Shown and closes it, and the
 * checks run on that copy afterwards. Table-driven fixtures add rows for control places, slider
 * keys and ways to close the credits.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyleOptionButton>
#include <QTimer>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "WeatherWindow.h"
#include "dialogs.h"
#include "named_widget.h"
#include "test_application.h"

namespace {

using platform::testing::Named;

// The window's controls, found by the names the form gives them.
struct WeatherWindowForm {
  // The pointers are borrowed from the form and hang once it is destroyed. A control renamed in
  // the form has to be renamed in the lookup here and in the PlaceCase rows, which search by the
  // same names.
  explicit WeatherWindowForm(const QObject& root)
      : Panel1(Named<QFrame>(root, "Panel1")),
        Panel2(Named<QLabel>(root, "Panel2")),
        TrackBar1(Named<QSlider>(root, "TrackBar1")),
        RadioButton1(Named<QRadioButton>(root, "RadioButton1")),
        RadioButton2(Named<QRadioButton>(root, "RadioButton2")),
        Button1(Named<QPushButton>(root, "Button1")),
        Button3(Named<QPushButton>(root, "Button3")),
        Image1(Named<QLabel>(root, "Image1")),
        Label1(Named<QLabel>(root, "Label1")),
        Label2(Named<QLabel>(root, "Label2")),
        Label3(Named<QLabel>(root, "Label3")),
        Label4(Named<QLabel>(root, "Label4")),
        Label5(Named<QLabel>(root, "Label5")),
        Label6(Named<QLabel>(root, "Label6")) {}
  QFrame* Panel1;
  QLabel* Panel2;
  QSlider* TrackBar1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QPushButton* Button1;
  QPushButton* Button3;
  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
};

using platform::testing::ButtonTextsLeftToRight;
using platform::testing::PressKey;
using platform::testing::TestApplication;
using platform::testing::WhenModalShows;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// What a shown box looked like.
struct Shown {
  // Holds copies rather than a pointer to the box, so the checks can run after the box has closed.
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  std::vector<QString> buttons;  // left to right
  QString default_button;
  QString escape_button;
};

// The cast to a reference throws std::bad_cast when the modal widget is not a QMessageBox, so
// another kind of dialog cannot pass for one. A box without a default or escape button leaves an
// empty string in that field.
Shown Capture(QWidget& modal) {
  auto& box = dynamic_cast<QMessageBox&>(modal);
  return {box.windowTitle(),
          box.icon(),
          box.text(),
          ButtonTextsLeftToRight(box),
          box.defaultButton() != nullptr ? box.defaultButton()->text() : QString(),
          box.escapeButton() != nullptr ? box.escapeButton()->text() : QString()};
}

// Termilo as main() starts it, its window shown.
class TermiloWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Title and dialog texts are application-wide state, set again before each form so that no
    // test depends on what an earlier one left behind.
    TestApplication().SetTitle("Termilo");
    platform::SetDialogTexts(platform::EnglishDialogTexts());
    form = std::make_unique<TForm1>();
    form->show();
    // The Tab test reads QApplication::focusWidget(), which is null while no window of the program
    // is active. processEvents() lets the pending show and activation events take effect before
    // the test body starts.
    form->activateWindow();
    QCoreApplication::processEvents();
  }

  // Looks the controls up afresh at each call. The returned struct is a temporary, but the widgets
  // belong to the form, so a reference to a widget taken through it stays good for the whole test.
  WeatherWindowForm ui() const { return WeatherWindowForm(*form); }

  // Presses "&Raport" and closes the report box with `key`.
  std::optional<Shown> Report(Qt::Key key = Qt::Key_Return) {
    // The callback has to be registered before the click, because the click opens the box and the
    // result is read as soon as it returns. If no box showed, the optional is still empty, which
    // is why callers check has_value() before they look inside.
    std::optional<Shown> shown;
    WhenModalShows([&](QWidget& modal) {
      shown = Capture(modal);
      PressKey(modal, key);
    });
    QTest::mouseClick(ui().Button1, Qt::LeftButton);
    return shown;
  }

  std::unique_ptr<TForm1> form;
};

TEST_F(TermiloWindow, IsAFixedWindowWithoutTitleBarButtons) {
  EXPECT_EQ(form->windowTitle(), "Termilo");
  const Qt::WindowFlags flags = form->windowFlags();
  // CustomizeWindowHint switches off the default title bar hints, so only those set explicitly
  // remain; here that is the title without its buttons.
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(form->size(), QSize(340, 112));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(form->minimumSize(), QSize(340, 112));
  EXPECT_EQ(form->maximumSize(), QSize(340, 112));
  const QPoint centre = form->screen()->availableGeometry().center();
  // QRect::center() rounds to whole pixels, so one pixel of difference is allowed.
  EXPECT_NEAR(form->frameGeometry().center().x(), centre.x(), 1);
  EXPECT_NEAR(form->frameGeometry().center().y(), centre.y(), 1);
}

// Width, height, colours and bits a pixel of the one image of an icon file.
std::vector<int> IconFormat(const QString& path) {
  // Reads the header directly, since a loaded QIcon no longer tells the colour depth of the file.
  // A file that cannot be opened gives an empty vector, which fails the comparison in the test.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  // 22 bytes are the 6-byte icon directory plus one 16-byte entry. Byte 4 is the low byte of the
  // image count, so a file with two images is turned down.
  if (bytes.size() < 22 || bytes[4] != 1) return {};
  // Goes through unsigned char because plain char may be signed: a byte of 200 would otherwise
  // come out as -56.
  const auto byte = [&](int at) { return static_cast<int>(static_cast<unsigned char>(bytes[at])); };
  // The colour count is one byte and cannot hold 256, so 0 stands for it. The depth is
  // little-endian: bytes 8 and 0 at 12 and 13 give 8 bits a pixel, as for the apple.
  return {byte(6), byte(7), byte(8) == 0 ? 256 : byte(8), byte(12) | byte(13) << 8};
}

TEST_F(TermiloWindow, CarriesItsPictures) {
  EXPECT_EQ(IconFormat(":/termilo/globe.ico"), (std::vector<int>{32, 32, 16, 4}));
  EXPECT_EQ(IconFormat(":/termilo/apple.ico"), (std::vector<int>{32, 32, 256, 8}));
  EXPECT_EQ(form->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
  EXPECT_EQ(ui().Image1->pixmap().size(), QSize(32, 32));
  // The label is 35 by 35, so the 32 by 32 picture has to stay unscaled in the top left corner,
  // with 3 pixels left over at the right and below.
  EXPECT_FALSE(ui().Image1->hasScaledContents());
  EXPECT_EQ(ui().Image1->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

TEST_F(TermiloWindow, WritesIn10PixelLiberationSans) {
  EXPECT_EQ(form->font().family(), "Liberation Sans");
  EXPECT_EQ(form->font().pixelSize(), 10);
  // QFont::family() returns the family that was asked for, even if it is not installed. QFontInfo
  // tells which font was really matched, so this line catches a silent substitute.
  EXPECT_EQ(QFontInfo(ui().Label1->font()).family(), "Liberation Sans");
}

struct PlaceCase {
  // Serves twice: as the object name to search for and as the suffix of the test's name.
  const char* name;
  QRect geometry;  // within Panel1
};

void PrintTo(const PlaceCase& row, std::ostream* out) { *out << row.name; }

// TermiloWindow is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TermiloWindowPlace : public TermiloWindow, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(TermiloWindowPlace, ControlStandsAtItsPlaceOnPanel1) {
  const auto* control = form->findChild<QWidget*>(GetParam().name);
  ASSERT_NE(control, nullptr);
  // Geometry is relative to the parent, so the coordinates mean what the table says only if the
  // parent is Panel1.
  EXPECT_EQ(control->parentWidget(), ui().Panel1);
  EXPECT_EQ(control->geometry(), GetParam().geometry);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, TermiloWindowPlace,
    ::testing::Values(
        PlaceCase{"Label1", {23, 3, 170, 13}}, PlaceCase{"TrackBar1", {7, 20, 166, 26}},
        PlaceCase{"Panel2", {179, 23, 40, 17}}, PlaceCase{"Label3", {13, 49, 15, 13}},
        PlaceCase{"Label2", {65, 49, 6, 13}}, PlaceCase{"Label5", {107, 49, 12, 13}},
        PlaceCase{"Label4", {156, 49, 12, 13}}, PlaceCase{"Label6", {23, 72, 151, 13}},
        PlaceCase{"RadioButton1", {52, 88, 40, 14}}, PlaceCase{"RadioButton2", {104, 88, 40, 14}},
        PlaceCase{"Button1", {237, 10, 92, 23}}, PlaceCase{"Button3", {237, 78, 92, 24}},
        PlaceCase{"Image1", {270, 38, 35, 35}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TermiloWindow, Panel1IsARaisedPanelFillingTheWindow) {
  EXPECT_EQ(ui().Panel1->geometry(), QRect(0, 0, 339, 111));
  EXPECT_EQ(ui().Panel1->frameShape(), QFrame::Panel);
  EXPECT_EQ(ui().Panel1->frameShadow(), QFrame::Raised);
  EXPECT_EQ(ui().Panel2->frameShadow(), QFrame::Raised);
  EXPECT_EQ(ui().Panel2->alignment(), Qt::AlignCenter);
}

TEST_F(TermiloWindow, EveryCaptionFitsItsControl) {
  // Panel2 is a QLabel too and is checked here with its starting text. Its contentsRect() leaves
  // out the raised frame, so the text has to fit inside the border. Image1 holds a picture and no
  // caption.
  for (const QLabel* label : ui().Panel1->findChildren<QLabel*>()) {
    if (label == ui().Image1) continue;
    const QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
        << label->objectName().toStdString();
    EXPECT_LE(metrics.height(), label->contentsRect().height())
        << label->objectName().toStdString();
  }
  // sizeHint() covers the caption together with the style's margins, so it is compared with the
  // full width of the button.
  for (const QPushButton* button : ui().Panel1->findChildren<QPushButton*>())
    EXPECT_LE(button->sizeHint().width(), button->width()) << button->objectName().toStdString();
  // A radio button's caption goes right of its indicator.
  for (QRadioButton* radio : ui().Panel1->findChildren<QRadioButton*>()) {
    // The style works out the caption's area from this option: initFrom() copies the widget's
    // rectangle, state and font metrics, and the result is the room left beside the indicator.
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    const QRect room =
        radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    EXPECT_LE(QFontMetrics(radio->font()).horizontalAdvance(radio->text()), room.width())
        << radio->objectName().toStdString();
  }
}

TEST_F(TermiloWindow, StartsAtZeroWithTheSunShining) {
  EXPECT_EQ(ui().TrackBar1->value(), 0);
  EXPECT_EQ(ui().Panel2->text(), "0 C");
  EXPECT_TRUE(ui().RadioButton1->isChecked());
  EXPECT_FALSE(ui().RadioButton2->isChecked());
  EXPECT_EQ(ui().RadioButton1->text(), "Tak");
  EXPECT_EQ(ui().RadioButton2->text(), "Nie");
  EXPECT_EQ(ui().Button1->text(), "&Raport");
  EXPECT_EQ(ui().Button3->text(), "&Zamknij");
  EXPECT_EQ(ui().Label1->text(), Utf8("Jaka jest temperatura na zewnątrz ?"));
  EXPECT_EQ(ui().Label6->text(), Utf8("Czy na zewnątrz świeci słońce?"));
  EXPECT_FALSE(ui().Button1->isDefault());
  EXPECT_FALSE(ui().Button3->isDefault());
  // With the focus on the slider from the start, the arrow keys change the temperature without a
  // click first.
  EXPECT_EQ(form->focusWidget(), ui().TrackBar1);
}

TEST_F(TermiloWindow, SliderRunsFromMinus20To40WithATickEvery4Below) {
  const QSlider& slider = *ui().TrackBar1;
  EXPECT_EQ(slider.orientation(), Qt::Horizontal);
  EXPECT_EQ(slider.minimum(), -20);
  EXPECT_EQ(slider.maximum(), 40);
  // The range of 60 degrees divides evenly by 4, so the ticks fall on both ends and on 0: -20 + 5
  // * 4 = 0 and -20 + 15 * 4 = 40.
  EXPECT_EQ(slider.tickInterval(), 4);
  EXPECT_EQ(slider.tickPosition(), QSlider::TicksBelow);
}

struct KeyCase {
  const char* name;
  int start;
  Qt::Key key;
  const char* readout;
};

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

class TermiloWindowReadout : public TermiloWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TermiloWindowReadout, FollowsEveryKeyAtOnce) {
  // In the rows that start at an end the key moves nothing, so the readout they check is the one
  // setValue() produced.
  ui().TrackBar1->setValue(GetParam().start);
  QTest::keyClick(ui().TrackBar1, GetParam().key);
  EXPECT_EQ(ui().Panel2->text(), GetParam().readout);
}

// The Page keys move by 2. From 39 that would be 41, and the slider stops at its maximum of 40.
INSTANTIATE_TEST_SUITE_P(Keys, TermiloWindowReadout,
                         ::testing::Values(KeyCase{"LeftFromZero", 0, Qt::Key_Left, "-1 C"},
                                           KeyCase{"RightFromZero", 0, Qt::Key_Right, "1 C"},
                                           KeyCase{"PageUpFromZero", 0, Qt::Key_PageUp, "2 C"},
                                           KeyCase{"PageDownFromZero", 0, Qt::Key_PageDown, "-2 C"},
                                           KeyCase{"FarLeft", 0, Qt::Key_Home, "-20 C"},
                                           KeyCase{"FarRight", 0, Qt::Key_End, "40 C"},
                                           KeyCase{"LeftAtTheLeftEnd", -20, Qt::Key_Left, "-20 C"},
                                           KeyCase{"RightAtTheRightEnd", 40, Qt::Key_Right, "40 C"},
                                           KeyCase{"PageUpNearTheEnd", 39, Qt::Key_PageUp, "40 C"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TermiloWindow, TabVisitsSliderCheckedRadioAndReport) {
  ui().TrackBar1->setFocus();
  std::vector<QString> visited;
  for (int i = 0; i < 4; ++i) {
    // The name is recorded before Tab is pressed, so the fourth entry shows the focus coming back
    // round to the slider. RadioButton2 is passed over because Tab enters a group of exclusive
    // radio buttons at the checked one.
    visited.push_back(QApplication::focusWidget()->objectName());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(visited, (std::vector<QString>{"TrackBar1", "RadioButton1", "Button1", "TrackBar1"}));
  EXPECT_FALSE(ui().Button3->focusPolicy() & Qt::TabFocus);
}

TEST_F(TermiloWindow, ReportRightAfterStart) {
  const auto shown = Report();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->caption, "Information");
  EXPECT_EQ(shown->icon, QMessageBox::Information);
  EXPECT_EQ(shown->text, Utf8("Na dworze jest zimno i świeci słońce."));
  // With a single button, Enter and Escape both come down to OK, as the next two checks and the
  // Escape test show.
  EXPECT_EQ(shown->buttons, std::vector<QString>{"OK"});
  EXPECT_EQ(shown->default_button, "OK");
  EXPECT_EQ(shown->escape_button, "OK");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // Enter closed it
}

TEST_F(TermiloWindow, ReportBoxClosesWithEscape) {
  ASSERT_TRUE(Report(Qt::Key_Escape).has_value());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(TermiloWindow, ReportReadsTheRadioButtonsAtThePress) {
  // End takes the slider to 40 and the click selects "Nie", so both halves of the sentence differ
  // from the one right after start. A report that kept the starting values would fail here.
  QTest::keyClick(ui().TrackBar1, Qt::Key_End);
  QTest::mouseClick(ui().RadioButton2, Qt::LeftButton);
  const auto shown = Report();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->text, Utf8("Na dworze jest cholernie ciepło, a słońce nie świeci"));
}

struct CreditsCloseCase {
  const char* name;
  // Has to match QAbstractButton::text(), which keeps the mnemonic's "&": "&Yes", not "Yes".
  const char* button;  // pressed by click; none: Esc
};

void PrintTo(const CreditsCloseCase& row, std::ostream* out) { *out << row.name; }

class TermiloWindowCredits : public TermiloWindow,
                             public ::testing::WithParamInterface<CreditsCloseCase> {};

TEST_P(TermiloWindowCredits, ShowOnADoubleClickOnTheAppleAndCloseWithNoFurtherEffect) {
  std::optional<Shown> shown;
  WhenModalShows([&](QWidget& modal) {
    shown = Capture(modal);
    // Escape has no button to look for, so this row returns before the loop. A caption that
    // matched no button would click nothing and leave the box open.
    if (GetParam().button == nullptr) {
      PressKey(modal, Qt::Key_Escape);
      return;
    }
    for (QAbstractButton* button : dynamic_cast<QMessageBox&>(modal).buttons())
      if (button->text() == GetParam().button) QTest::mouseClick(button, Qt::LeftButton);
  });
  QTest::mouseDClick(ui().Image1, Qt::LeftButton);

  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(shown->caption, "Information");
  EXPECT_EQ(shown->icon, QMessageBox::Information);
  // CreditsText() separates its lines with a carriage return, while the box is expected to hold a
  // line feed, so the text is converted on its way to the box.
  EXPECT_EQ(shown->text,
            Utf8("Termilo, autor: Termilo\nGlobus i jabłko to własne rysunki programu."));
  EXPECT_EQ(shown->buttons, (std::vector<QString>{"&Yes", "OK", "Cancel", "&Abort", "&Ignore"}));
  EXPECT_EQ(shown->default_button, "OK");
  // Escape counts as Cancel although Enter would press OK; the two roles belong to different
  // buttons here.
  EXPECT_EQ(shown->escape_button, "Cancel");
  // Nothing else happens: the window is as it was.
  EXPECT_TRUE(form->isVisible());
  // These are the starting values, so a button that reset or changed the form in passing would be
  // noticed only if it moved away from them.
  EXPECT_EQ(ui().Panel2->text(), "0 C");
  EXPECT_TRUE(ui().RadioButton1->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TermiloWindowCredits,
    ::testing::Values(CreditsCloseCase{"Yes", "&Yes"}, CreditsCloseCase{"Ok", "OK"},
                      CreditsCloseCase{"Cancel", "Cancel"}, CreditsCloseCase{"Abort", "&Abort"},
                      CreditsCloseCase{"Ignore", "&Ignore"}, CreditsCloseCase{"Escape", nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TermiloWindow, ZamknijEndsTheProgram) {
  form->hide();
  // Run() returns only when the program ends, so the click is queued beforehand; the zero timer
  // fires once the event loop is running. Clicking before Run() would test nothing about ending
  // the loop.
  QTimer::singleShot(0, [&] { QTest::mouseClick(ui().Button3, Qt::LeftButton); });
  EXPECT_EQ(TestApplication().Run(*form), 0);
  EXPECT_FALSE(form->isVisible());
}

// A screen reader names the slider and the picture, not only the buttons.
TEST_F(TermiloWindow, SliderAndPictureCarryPolishAccessibleNames) {
  // Qt keeps the interface in its own cache and owns it, so the test must not delete it.
  QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(ui().TrackBar1);
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->role(), QAccessible::Slider);
  EXPECT_EQ(slider->text(QAccessible::Name), QString::fromUtf8("Temperatura na zewnątrz"));
  QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(ui().Image1);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->text(QAccessible::Name), QString::fromUtf8("Jabłko"));
  // The double click on the picture has no visible hint in the window's captions, so the
  // description is where a screen reader learns of it.
  EXPECT_EQ(picture->text(QAccessible::Description),
            QString::fromUtf8("Dwukrotne kliknięcie pokazuje autorów"));
}

}  // namespace
