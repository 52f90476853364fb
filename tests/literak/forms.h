// The widgets of Literak's forms, found by their object names, for the
// window tests.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QString>
#include <vector>

#include "IEButton.h"
#include "edit.h"
#include "list_box.h"

class TfrmMain;
class TResultList;
namespace literak {
class WordList;
}
class TOprogramie;
class TOautorze;

struct MainWindowForm {
  explicit MainWindowForm(const QObject& window);
  QWidget* ClientArea;
  QLabel* lblZnalezione;
  QLabel* lblSzukany;
  platform::TEdit* edText;
  platform::TListBox* lstLista;
  TIEButton* btnSzukaj;
  TIEButton* btnAnagram;
  TIEButton* btnRdzen;
  TIEButton* btnKoncowka;
  TIEButton* btnUluzSam;
  TIEButton* btnZLiter;
  TIEButton* btnSprawdz;
  TIEButton* btnKoniec;
  QLabel* lblDlugosc;
  QLabel* lblDlugoscDo;
  QLineEdit* edDlugoscOd;
  QLineEdit* edDlugoscDo;
  QStatusBar* sBar1;
  QMenuBar* mnuMainMenu1;
  QMenu* Wyeksportuj1;
  QMenu* mnuSownik1;
  QMenu* mnuSzukaj;
  QMenu* mnuInfo;
  QAction* Doschowka1;
  QAction* Dopliku1;
  QAction* Ustawieniadrukarki1;
  QAction* Drukuj1;
  QAction* mnuStandard;
  QAction* mnuRozszerzony1;
  QAction* mnuWlasnaLista;
  QAction* mnuOprogramie1;
  QAction* mnuOautorze1;
  QAction* mnuZPunktami;
  // The search buttons and the Szukaj menu's items, a pair for each of the
  // window's searches, in the order of the buttons.
  std::vector<TIEButton*> search_buttons;
  std::vector<QAction*> search_items;
  QAction* mnuSortujDomyslnie;
  QAction* mnuSortujLista;
  QAction* mnuSortujPunkty;
  QAction* mnuSortujDlugosc;
};

struct AboutProgramForm {
  explicit AboutProgramForm(const QObject& dialog);
  QPushButton* btnOK;
  QLabel* lbl1;
  QLabel* Label3;
  QLabel* Label7;
  QLabel* Label8;
  QPlainTextEdit* Memo1;
};

struct AboutAuthorForm {
  explicit AboutAuthorForm(const QObject& dialog);
  QPushButton* Button1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
};

MainWindowForm FormOf(const TfrmMain& window);

// What the main window shows: the text of status panel 0 or 1, and the list
// of words found (the result list's model).
QString StatusText(const TfrmMain& window, int panel);
const TResultList& Results(const TfrmMain& window);
// The word list the window searches, null once it has closed.
const literak::WordList* LoadedWordList(const TfrmMain& window);
// Waits until the index of the window's own list, built in the background,
// is attached (or given up).
void WaitForIndex(TfrmMain& window);
AboutProgramForm FormOf(const TOprogramie& dialog);
AboutAuthorForm FormOf(const TOautorze& dialog);
