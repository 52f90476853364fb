/*
 * Finds the widgets, menus and actions of the main window and the two about dialogs by object
 * name, and hands them to the tests as plain structs of pointers. Each FormOf overload passes its
 * window or dialog as the root of the lookups, and the form's constructor fills the members from
 * there. The helpers at the end read the main window's state: two go through its widgets, two
 * through its own members.
 */
#include "forms.h"

#include <string>

#include "AboutAuthorDialog.h"
#include "AboutProgramDialog.h"
#include "MainWindow.h"
#include "SearchCommands.h"
#include "named_widget.h"
#include "status_panel.h"

using platform::testing::Named;

namespace {

// One widget per row of the window's own table of searches, so that a
// search added to it is in every list the tests go through.
template <class T>
std::vector<T*> FromSearchCommands(const QObject& root, std::string_view SearchCommand::*name) {
  std::vector<T*> found;
  // The table's order is kept, so entry i of the buttons and entry i of the menu items come from
  // the same row. The name is copied into a std::string because a string_view need not end in the
  // null that c_str() guarantees.
  for (const SearchCommand& command : SearchCommands())
    found.push_back(Named<T>(root, std::string(command.*name).c_str()));
  return found;
}

}  // namespace

// The member's identifier is also the object name looked up: LITERAK_NAMED(QLabel, lbl1) becomes
// lbl1(Named<QLabel>(root, "lbl1")). Renaming a member here therefore changes which widget is
// sought.
#define LITERAK_NAMED(type, name) name(Named<type>(root, #name))

MainWindowForm::MainWindowForm(const QObject& root)
    : LITERAK_NAMED(QWidget, ClientArea),
      LITERAK_NAMED(QLabel, lblZnalezione),
      LITERAK_NAMED(QLabel, lblSzukany),
      LITERAK_NAMED(platform::TEdit, edText),
      LITERAK_NAMED(platform::TListBox, lstLista),
      LITERAK_NAMED(TIEButton, btnSzukaj),
      LITERAK_NAMED(TIEButton, btnAnagram),
      LITERAK_NAMED(TIEButton, btnRdzen),
      LITERAK_NAMED(TIEButton, btnKoncowka),
      LITERAK_NAMED(TIEButton, btnUluzSam),
      LITERAK_NAMED(TIEButton, btnZLiter),
      LITERAK_NAMED(TIEButton, btnSprawdz),
      LITERAK_NAMED(TIEButton, btnKoniec),
      LITERAK_NAMED(QLabel, lblDlugosc),
      LITERAK_NAMED(QLabel, lblDlugoscDo),
      LITERAK_NAMED(QLineEdit, edDlugoscOd),
      LITERAK_NAMED(QLineEdit, edDlugoscDo),
      LITERAK_NAMED(QStatusBar, sBar1),
      LITERAK_NAMED(QMenuBar, mnuMainMenu1),
      LITERAK_NAMED(QMenu, Wyeksportuj1),
      LITERAK_NAMED(QMenu, mnuSownik1),
      LITERAK_NAMED(QMenu, mnuSzukaj),
      LITERAK_NAMED(QMenu, mnuInfo),
      LITERAK_NAMED(QAction, Doschowka1),
      LITERAK_NAMED(QAction, Dopliku1),
      LITERAK_NAMED(QAction, Ustawieniadrukarki1),
      LITERAK_NAMED(QAction, Drukuj1),
      LITERAK_NAMED(QAction, mnuStandard),
      LITERAK_NAMED(QAction, mnuRozszerzony1),
      LITERAK_NAMED(QAction, mnuWlasnaLista),
      LITERAK_NAMED(QAction, mnuOprogramie1),
      LITERAK_NAMED(QAction, mnuOautorze1),
      LITERAK_NAMED(QAction, mnuZPunktami),
      search_buttons(FromSearchCommands<TIEButton>(root, &SearchCommand::button)),
      search_items(FromSearchCommands<QAction>(root, &SearchCommand::item)),
      LITERAK_NAMED(QAction, mnuSortujDomyslnie),
      LITERAK_NAMED(QAction, mnuSortujLista),
      LITERAK_NAMED(QAction, mnuSortujPunkty),
      LITERAK_NAMED(QAction, mnuSortujDlugosc) {}

AboutProgramForm::AboutProgramForm(const QObject& root)
    : LITERAK_NAMED(QPushButton, btnOK),
      LITERAK_NAMED(QLabel, lbl1),
      LITERAK_NAMED(QLabel, Label3),
      LITERAK_NAMED(QLabel, Label7),
      LITERAK_NAMED(QLabel, Label8),
      LITERAK_NAMED(QPlainTextEdit, Memo1) {}

// Label3, Label7 and Label8 are names in the other about dialog too, so the root decides whose
// labels are found.
AboutAuthorForm::AboutAuthorForm(const QObject& root)
    : LITERAK_NAMED(QPushButton, Button1),
      LITERAK_NAMED(QLabel, Label1),
      LITERAK_NAMED(QLabel, Label2),
      LITERAK_NAMED(QLabel, Label3),
      LITERAK_NAMED(QLabel, Label4),
      LITERAK_NAMED(QLabel, Label5),
      LITERAK_NAMED(QLabel, Label6),
      LITERAK_NAMED(QLabel, Label7),
      LITERAK_NAMED(QLabel, Label8) {}

// The form is built anew on each call and owns nothing; its pointers must not be used after the
// window is gone.
MainWindowForm FormOf(const TfrmMain& window) { return MainWindowForm(window); }
AboutProgramForm FormOf(const TOprogramie& dialog) { return AboutProgramForm(dialog); }
AboutAuthorForm FormOf(const TOautorze& dialog) { return AboutAuthorForm(dialog); }

QString StatusText(const TfrmMain& window, int panel) {
  // Any panel other than 0 reads the second one, so 2 gives the same text as 1.
  return Named<platform::TStatusPanel>(window, panel == 0 ? "sBar1Panel0" : "sBar1Panel1")->text();
}

const TResultList& Results(const TfrmMain& window) {
  // The list's model must be a TResultList, since the cast gives null for another type and the
  // result is dereferenced.
  return *qobject_cast<const TResultList*>(FormOf(window).lstLista->model());
}

// The window keeps ownership, so ask again after it has loaded another list or closed.
const literak::WordList* LoadedWordList(const TfrmMain& window) { return window.word_list_.get(); }

void WaitForIndex(TfrmMain& window) {
  // With no background build there is nothing to wait for, so returning does not prove that the
  // list has an index.
  if (window.background_index_) window.background_index_->Wait();
}
