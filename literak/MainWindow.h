// TfrmMain: Literak's main window.
//
// The window holds no search logic: its handlers start the engine's search
// runs and it implements the SearchView through which a run reports. It owns
// the WordList for the program's whole life, loads the standard dictionary
// when it is created, replaces it from the "Słownik" menu and frees it when
// it closes. The export commands read the result list; the Info menu opens
// the about dialogs.
//
// Everything runs on the GUI thread. A run processes pending events at its
// progress points, so a few things can happen meanwhile: the commands that
// could start a second run or replace the list are disabled, Enter starts
// nothing, and a close request waits for the run to end (the list must
// outlive the scan).
#pragma once

#include <QMainWindow>
#include <QPrinter>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DataCheck.h"
#include "ExportSaveDialog.h"
#include "OwnListDialog.h"
#include "ResultList.h"
#include "SearchButtons.h"
#include "SearchCommands.h"
#include "background_index.h"
#include "dictionary.h"
#include "search_view.h"

namespace platform {
class TStatusPanel;
}
class TIEButton;

namespace Ui {
class TfrmMain;
}

class TfrmMain : public QMainWindow, public literak::SearchView {
  Q_OBJECT

 public:
  // `resources` gives the dictionaries by name: the ones built into the
  // program, or a test's own.
  explicit TfrmMain(const literak::ResourceSource& resources, QWidget* parent = nullptr);
  ~TfrmMain() override;

  // Checks `parts` of the program's data in the background, once per
  // program file, and warns when one is damaged (once a search under way
  // has ended).
  void CheckProgramData(std::vector<literak::DataPart> parts, DataCheck::ProgramFile file);

  // The commonness ranks "Według popularności" orders by (the program's
  // built-in ones); without them that order is the list's.
  void SetWordRanks(const literak::WordRanks* ranks) { ranks_ = ranks; }

  // SearchView.
  void SetStatusText(int panel, std::string_view text) override;
  void ClearResults() override;
  void AppendResult(std::string_view word) override;
  void AppendScoredResult(std::string_view word, std::optional<int> points) override;
  void AppendVerdict(std::string_view word, bool found) override;
  void AppendNotedResult(std::string_view word, std::string_view note) override;
  void ShowAnswerNote(std::string_view text) override;
  void ProcessPendingEvents() override;
  void DisableCommands() override;
  void EnableCommands() override;
  void ShowWarning(std::string_view text) override;
  void ShowPlainMessage(std::string_view text) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Centres the window once its frame exists, so the frame is counted too.
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The tests' one way in (tests/literak/forms.cpp): the list that no
  // widget shows.
  friend const literak::WordList* LoadedWordList(const TfrmMain& window);
  friend void WaitForIndex(TfrmMain& window);

  void FormCreate();
  void FormClose();
  // The choices of the last run (WindowSettings.h), and keeping them for the
  // next.
  void RestoreSettings();
  void SaveSettings();
  void btnSzukajClick();
  void SearchClick(const SearchCommand& command);
  // The search of `command` on `input` with the length filter and order as
  // they stand now.
  void Search(const SearchCommand& command, const std::string& input);
  // The last search again, on its own input, with the filter and order as
  // they now stand: a new order or new limits apply to the words shown.
  void RepeatLastSearch();
  bool edTextKeyPress(QChar key);
  static bool IsCommandKey(const QEvent& event);
  void btnKoniecClick();

  // MainWindowLayout.cpp: the search buttons and items from their table,
  // the Szukaj menu, the length filter, the anchors.
  void MakeSearchCommands();
  void ConnectSearchMenu();
  void SetUpLengthFilter();
  void AnchorControls();
  void mnuStandardClick();
  void mnuRozszerzony1Click();
  void mnuWlasnaListaClick();
  void mnuOprogramie1Click();
  void mnuOautorze1Click();

  // Eksport menu (MainWindowExport.cpp): the clipboard, a text file, the printer.
  void ConnectExportMenu();
  bool ExportNotes() const;
  void Doschowka1Click();
  void Dopliku1Click();
  void Ustawieniadrukarki1Click();
  void Drukuj1Click();
  // The application's one printer, made on first use; throws when the
  // system has no printer.
  QPrinter& Printer();
  TWordListSaveDialog SaveDlg;
  TWordListOpenDialog OpenDlg;
  std::unique_ptr<QPrinter> printer_;

  void SwitchDictionary(literak::DictionaryKind kind, QAction* item);
  // Fills a fresh list with `load(list, show_wait_text)` and puts it in
  // place of the one in use, with the check mark on `item`; when the load
  // throws, the list in use, its check mark and the status stay as they were.
  void ReplaceWordList(
      QAction* item,
      const std::function<void(literak::WordList&, const std::function<void()>&)>& load);
  // Runs a search, keeping a close request that arrives meanwhile until the
  // run has ended.
  template <class Run>
  void RunSearch(Run&& run);
  std::string InputText() const;
  // The length filter and the order as the user set them; nothing, after a
  // warning, for a filter whose "od" is above its "do".
  std::optional<SearchChoices> Choices();
  // The order chosen in "Sortuj"; nothing for "Domyślnie".
  std::optional<literak::SortOrder> CheckedOrder() const;
  // The list in use, and what a search prepares from it; the preparations
  // go before the list is replaced.
  void SetWordList(literak::WordList list);

  std::unique_ptr<Ui::TfrmMain> ui;
  const literak::ResourceSource& resources_;
  std::unique_ptr<literak::WordList> word_list_;
  std::unique_ptr<literak::BackgroundIndex> background_index_;
  TResultList results_;
  platform::TStatusPanel* panels_[2] = {};
  std::vector<TIEButton*> search_buttons_;
  std::vector<QAction*> search_items_;
  QAction* quit_ = nullptr;
  const literak::WordRanks* ranks_ = nullptr;
  QAction* checked_dictionary_ = nullptr;
  const SearchCommand* last_command_ = nullptr;
  std::string last_input_;
  bool geometry_restored_ = false;
  bool running_ = false;
  bool close_requested_ = false;
  std::unique_ptr<DataCheck> data_check_;
  std::string damaged_data_warning_;  // held while a search runs
  void ShowDamagedDataWarning();
};
