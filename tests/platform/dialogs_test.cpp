/*
 * Checks the message boxes of dialogs.h: caption, icon, button order, the buttons behind Enter and
 * Esc, text handling, and the value a closed box answers. Tests of a box's looks make it with
 * CreateMessageDialog and read it without entering a modal loop. Tests of the answer call
 * MessageDlg or ShowMessage, which return once the box is closed, so they first hand
 * WhenModalShows an action that runs inside that loop and closes the box. The dialog texts and the
 * application title belong to the whole program: the fixture sets the title before a test and puts
 * the English texts back after it.
 */
#include "dialogs.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "test_application.h"
#include "text.h"

namespace platform {
namespace {

using testing::PressKey;
using testing::TestApplication;
using testing::WhenModalShows;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Restores the program's choices that a test changes.
class PlatformDialogs : public ::testing::Test {
 protected:
  // Set anew before each test, so a test that changes the title needs no clean-up of its own. The
  // mtCustom rows below rely on this value.
  void SetUp() override { TestApplication().SetTitle("Literak"); }
  void TearDown() override { SetDialogTexts(EnglishDialogTexts()); }
};

// The texts of the box's buttons as they appear on screen, left to right.
std::vector<QString> ButtonsLeftToRight(QMessageBox& box) {
  // The buttons have their final places, and count as visible, only once the box is shown and its
  // layout has run. Reading them before processEvents or after hide would give wrong positions or
  // an empty list.
  box.show();
  QCoreApplication::processEvents();
  std::vector<QString> texts = testing::ButtonTextsLeftToRight(box);
  box.hide();
  return texts;
}

// Maps a null button to "(none)", so that a row can state "no such button" as plain text and a
// failure prints it readably.
QString TextOf(QAbstractButton* button) { return button != nullptr ? button->text() : "(none)"; }

struct KindCase {
  // Becomes the last part of the test's name, so it must be unique among the rows and made of
  // letters and digits.
  const char* name;
  // Points at a table that is not copied, so the table must live until the tests have run.
  const DialogTexts* texts;
  TMsgDlgType type;
  QString caption;
  QMessageBox::Icon icon;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const KindCase& row, std::ostream* out) { *out << row.name; }

class PlatformDialogsKind : public PlatformDialogs,
                            public ::testing::WithParamInterface<KindCase> {};

TEST_P(PlatformDialogsKind, HasTheCaptionAndIconOfItsKind) {
  SetDialogTexts(*GetParam().texts);
  const auto box = CreateMessageDialog("Tekst", GetParam().type, {mbOK});
  EXPECT_EQ(box->windowTitle(), GetParam().caption);
  EXPECT_EQ(box->icon(), GetParam().icon);
  EXPECT_EQ(box->text(), "Tekst");
}

// mtCustom has no caption of its own in either language: both rows expect "Literak", the title
// given in SetUp, and no icon.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlatformDialogsKind,
    ::testing::Values(
        KindCase{"PolishWarning", &PolishDialogTexts(), mtWarning, Utf8("Ostrzeżenie"),
                 QMessageBox::Warning},
        KindCase{"PolishInformation", &PolishDialogTexts(), mtInformation, "Informacja",
                 QMessageBox::Information},
        KindCase{"PolishError", &PolishDialogTexts(), mtError, Utf8("Błąd"), QMessageBox::Critical},
        KindCase{"PolishConfirmation", &PolishDialogTexts(), mtConfirmation, Utf8("Potwierdź"),
                 QMessageBox::Question},
        KindCase{"PolishCustomTakesTheTitle", &PolishDialogTexts(), mtCustom, "Literak",
                 QMessageBox::NoIcon},
        KindCase{"EnglishWarning", &EnglishDialogTexts(), mtWarning, "Warning",
                 QMessageBox::Warning},
        KindCase{"EnglishInformation", &EnglishDialogTexts(), mtInformation, "Information",
                 QMessageBox::Information},
        KindCase{"EnglishError", &EnglishDialogTexts(), mtError, "Error", QMessageBox::Critical},
        KindCase{"EnglishConfirmation", &EnglishDialogTexts(), mtConfirmation, "Confirm",
                 QMessageBox::Question},
        KindCase{"EnglishCustomTakesTheTitle", &EnglishDialogTexts(), mtCustom, "Literak",
                 QMessageBox::NoIcon}),
    [](const auto& row) { return std::string(row.param.name); });

struct ButtonsCase {
  const char* name;
  const DialogTexts* texts;
  TMsgDlgButtons buttons;
  std::vector<QString> left_to_right;
  // "(none)" here or in escape_button means that the box reports no such button.
  QString default_button;  // Enter
  QString escape_button;   // Esc
};
void PrintTo(const ButtonsCase& row, std::ostream* out) { *out << row.name; }

class PlatformDialogsButtons : public PlatformDialogs,
                               public ::testing::WithParamInterface<ButtonsCase> {};

// Order is read from the shown box, by position, while the default and Esc buttons are asked of
// the box itself. The row's button set has no order that matters: {mbNo, mbYes} still shows "&Yes"
// before "&No".
TEST_P(PlatformDialogsButtons, StandInTheFixedOrderWithTheirDefaultAndCancelButtons) {
  SetDialogTexts(*GetParam().texts);
  const auto box = CreateMessageDialog("Tekst", mtInformation, GetParam().buttons);
  EXPECT_EQ(ButtonsLeftToRight(*box), GetParam().left_to_right);
  EXPECT_EQ(TextOf(box->defaultButton()), GetParam().default_button);
  EXPECT_EQ(TextOf(box->escapeButton()), GetParam().escape_button);
}

// The rows fit one rule. Enter goes to OK, else to Yes, else to Retry, so {mbNo, mbCancel} has no
// default. Esc goes to Cancel if the box has it, and otherwise to No or OK; Abort, Retry and
// Ignore together, or Yes alone, leave Esc without a button. An empty set is shown as OK alone.
INSTANTIATE_TEST_SUITE_P(
    Sets, PlatformDialogsButtons,
    ::testing::Values(
        ButtonsCase{"OkAlone", &EnglishDialogTexts(), {mbOK}, {"OK"}, "OK", "OK"},
        // Asked for in another order, shown in the fixed one.
        ButtonsCase{"Credits",
                    &EnglishDialogTexts(),
                    {mbIgnore, mbAbort, mbCancel, mbOK, mbYes},
                    {"&Yes", "OK", "Cancel", "&Abort", "&Ignore"},
                    "OK",
                    "Cancel"},
        ButtonsCase{"All",
                    &EnglishDialogTexts(),
                    {mbHelp, mbAll, mbIgnore, mbRetry, mbAbort, mbCancel, mbOK, mbNo, mbYes},
                    {"&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&All", "&Help"},
                    "OK",
                    "Cancel"},
        ButtonsCase{"YesNo", &EnglishDialogTexts(), {mbNo, mbYes}, {"&Yes", "&No"}, "&Yes", "&No"},
        ButtonsCase{"AbortRetryIgnore",
                    &EnglishDialogTexts(),
                    {mbIgnore, mbRetry, mbAbort},
                    {"&Abort", "&Retry", "&Ignore"},
                    "&Retry",
                    "(none)"},
        ButtonsCase{"NoCancel",
                    &EnglishDialogTexts(),
                    {mbCancel, mbNo},
                    {"&No", "Cancel"},
                    "(none)",
                    "Cancel"},
        ButtonsCase{"YesAlone", &EnglishDialogTexts(), {mbYes}, {"&Yes"}, "&Yes", "(none)"},
        ButtonsCase{"NoneAskedForShowsOk", &EnglishDialogTexts(), {}, {"OK"}, "OK", "OK"},
        ButtonsCase{"Polish",
                    &PolishDialogTexts(),
                    {mbCancel, mbOK, mbNo, mbYes},
                    {"&Tak", "&Nie", "OK", "Anuluj"},
                    "OK",
                    "Anuluj"},
        ButtonsCase{"PolishRest",
                    &PolishDialogTexts(),
                    {mbHelp, mbAll, mbIgnore, mbRetry, mbAbort},
                    {"&Przerwij", Utf8("P&onów"), "&Ignoruj", "&Wszystkie", "Po&moc"},
                    Utf8("P&onów"),
                    "(none)"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlatformDialogs, CarriageReturnStartsANewLine) {
  // The box takes Windows-1250 bytes: \xBF is the letter "ż". The escape ends there because the
  // next character, "l", is not a hexadecimal digit.
  const auto box = CreateMessageDialog(
      "Maksymalna liczba mo\xBFliwa do skopiowania wynosi 2000.\rWybierz eksport", mtInformation,
      {mbOK});
  EXPECT_EQ(box->text(),
            Utf8("Maksymalna liczba możliwa do skopiowania wynosi 2000.\nWybierz eksport"));
  // "\r\n" counts as one break and a lone "\n" stays as it is, while "\r\r" is two breaks and
  // leaves an empty line between "c" and "d".
  EXPECT_EQ(CreateMessageDialog("a\r\nb\nc\r\rd", mtInformation, {mbOK})->text(), "a\nb\nc\n\nd");
}

TEST_F(PlatformDialogs, TextIsShownAsItStandsNotAsMarkup) {
  const auto box = CreateMessageDialog("<b>x</b>", mtWarning, {mbOK});
  // The format is the check that matters: text() gives back the same string whether or not the box
  // would draw it in bold.
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->text(), "<b>x</b>");
}

TEST_F(PlatformDialogs, BoxIsCentredOnTheScreen) {
  const auto box = CreateMessageDialog("Tekst", mtInformation, {mbOK});
  box->show();
  QCoreApplication::processEvents();
  const QPoint centre = box->screen()->availableGeometry().center();
  // Centres are whole pixels, and a rectangle of even width or height has no middle pixel, so
  // rounding may put the two centres one apart.
  EXPECT_NEAR(box->frameGeometry().center().x(), centre.x(), 1);
  EXPECT_NEAR(box->frameGeometry().center().y(), centre.y(), 1);
  box->hide();
}

// What a shown box looked like, and what closing it answered.
struct Shown {
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  std::vector<QString> buttons;
};

// Copies what the box shows, because the box may be gone when the caller looks at the result. A
// modal that is not a message box makes the reference cast throw. The buttons come in the order of
// QMessageBox::buttons(), not in screen order.
Shown Capture(QWidget& modal) {
  auto& box = dynamic_cast<QMessageBox&>(modal);
  Shown shown{box.windowTitle(), box.icon(), box.text(), {}};
  for (QAbstractButton* button : box.buttons()) shown.buttons.push_back(button->text());
  return shown;
}

TEST_F(PlatformDialogs, ShowMessageIsCaptionedWithTheTitleWithoutIconAndClosesWithEnter) {
  // Differs from the title in SetUp, so the caption must come from the title as it is when the box
  // is made.
  TestApplication().SetTitle("Termilo");
  // Stays empty until the action has run, which the ASSERT below checks before the contents are
  // read.
  std::optional<Shown> shown;
  WhenModalShows([&](QWidget& modal) {
    // Must come before the key press, which closes the box.
    shown = Capture(modal);
    PressKey(modal, Qt::Key_Return);
  });
  ShowMessage("W polu musi by\xE6 znak zapytania");
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->caption, "Termilo");
  EXPECT_EQ(shown->icon, QMessageBox::NoIcon);
  EXPECT_EQ(shown->text, Utf8("W polu musi być znak zapytania"));
  EXPECT_EQ(shown->buttons, std::vector<QString>{"OK"});
}

// The list box tests have a KeyCase of their own. Both stand in unnamed namespaces, so the two can
// be linked into one program.
struct KeyCase {
  const char* name;
  TMsgDlgButtons buttons;
  std::vector<Qt::Key> keys;  // pressed one after the other while the box is open
  TModalResult result;
};
void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

class PlatformDialogsKeys : public PlatformDialogs,
                            public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PlatformDialogsKeys, CloseTheModalBoxWithTheirButton) {
  WhenModalShows([&](QWidget& modal) {
    for (const Qt::Key key : GetParam().keys) {
      // Stops once a key has closed the box, so that later keys do not go to a hidden window. If
      // Esc closed the box of "EscapeWithoutCancelButton", Enter would not be pressed and the
      // answer could not be the expected mrYes.
      if (!modal.isVisible()) break;
      PressKey(modal, key);
    }
  });
  EXPECT_EQ(MessageDlg("Tekst", mtInformation, GetParam().buttons, 0), GetParam().result);
}

// "AccessKey" presses N without Alt: the letter marked in "&No" is enough to choose the button.
INSTANTIATE_TEST_SUITE_P(
    Keys, PlatformDialogsKeys,
    ::testing::Values(
        KeyCase{"EnterOnOk", {mbOK}, {Qt::Key_Return}, mrOk},
        KeyCase{"EscapeOnOk", {mbOK}, {Qt::Key_Escape}, mrOk},
        KeyCase{
            "EnterOnCredits", {mbYes, mbOK, mbCancel, mbAbort, mbIgnore}, {Qt::Key_Return}, mrOk},
        KeyCase{"EscapeOnCredits",
                {mbYes, mbOK, mbCancel, mbAbort, mbIgnore},
                {Qt::Key_Escape},
                mrCancel},
        KeyCase{"EscapeOnYesNo", {mbYes, mbNo}, {Qt::Key_Escape}, mrNo},
        KeyCase{"EnterOnYesNo", {mbYes, mbNo}, {Qt::Key_Return}, mrYes},
        // Esc does nothing here, so Enter closes the box.
        KeyCase{
            "EscapeWithoutCancelButton", {mbYes, mbRetry}, {Qt::Key_Escape, Qt::Key_Return}, mrYes},
        KeyCase{"AccessKey", {mbYes, mbNo}, {Qt::Key_N}, mrNo}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlatformDialogs, HelpLeavesTheBoxOpen) {
  bool open_after_help = false;
  WhenModalShows([&](QWidget& modal) {
    auto& box = dynamic_cast<TMessageForm&>(modal);
    // Help must not end the modal loop, so the state is noted right after this click. The click on
    // Abort then closes the box; without it MessageDlg would not return.
    box.Button(mbHelp)->click();
    open_after_help = box.isVisible();
    box.Button(mbAbort)->click();
  });
  EXPECT_EQ(MessageDlg("Tekst", mtError, {mbAbort, mbHelp}, 0), mrAbort);
  EXPECT_TRUE(open_after_help);
}

TEST_F(PlatformDialogs, CloseBoxAnswersLikeEscapeOrCancels) {
  // An action serves one box, so the second MessageDlg needs its own. With No present, closing the
  // window answers mrNo as Esc would; with Yes alone there is no Esc button, and the answer is
  // mrCancel although the box has no Cancel button.
  WhenModalShows([](QWidget& modal) { modal.close(); });
  EXPECT_EQ(MessageDlg("Tekst", mtConfirmation, {mbYes, mbNo}, 0), mrNo);
  WhenModalShows([](QWidget& modal) { modal.close(); });
  EXPECT_EQ(MessageDlg("Tekst", mtConfirmation, {mbYes}, 0), mrCancel);
}

}  // namespace
}  // namespace platform
