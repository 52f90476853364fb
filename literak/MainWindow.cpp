#include "MainWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <utility>

#include "AboutAuthorDialog.h"
#include "AboutProgramDialog.h"
#include "OwnListMessages.h"
#include "SearchButtons.h"
#include "SearchCommands.h"
#include "WindowSettings.h"
#include "application.h"
#include "cp1250.h"
#include "dialogs.h"
#include "loading.h"
#include "screen.h"
#include "status_panel.h"
#include "text.h"
#include "text_error.h"
#include "ui_MainWindow.h"
#include "window_font.h"

using namespace cp1250::literals;
using literak::DictionaryKind;

namespace {

// The form's size: the window opens at it and never gets smaller.
// 8 pixels of room right of the field and the buttons, as left of the list.
constexpr int kClientWidth = 329;
constexpr int kPanel0Width = 200;
// The longest text the field keeps, as long as a batch's line: more than
// any search can use (a word check of thousands of words), short enough
// that Qt lays it out at once. A megabyte pasted froze the window for
// seconds.
constexpr int kLongestInput = 1 << 16;

}  // namespace

TfrmMain::TfrmMain(const literak::ResourceSource& resources, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfrmMain>()), resources_(resources) {
  // The form makes the input field before the list, so the field comes
  // first in the window's focus chain: a window that turns active with no
  // focused control gives the focus to the first control that takes it, and
  // the user types into the field at once. (The form's tab order alone
  // cannot say this: Qt keeps it as a ring, where "field, then list" and
  // "list, then field" are the same two stops.)
  ui->setupUi(this);
  setFont(WindowFont());
  // A window that grows: the list takes the extra room, while the field,
  // the length filter and the buttons keep their size beside its right edge.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  MakeSearchCommands();
  ui->sBar1->resize(kClientWidth, ui->sBar1->height());
  ui->ClientArea->setMinimumSize(kClientWidth, ui->sBar1->geometry().bottom() + 1);

  // Labels take the width of their text, as they would with any face.
  for (QLabel* label : {ui->lblZnalezione, ui->lblSzukany, ui->lblDlugosc})
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
  // The anchors take the controls' places as they now stand.
  AnchorControls();
  SetUpLengthFilter();

  ui->lstLista->setModel(&results_);

  for (int panel = 0; panel < 2; ++panel) {
    panels_[panel] = new platform::TStatusPanel(ui->sBar1);
    panels_[panel]->setObjectName(QStringLiteral("sBar1Panel%1").arg(panel));
  }
  panels_[0]->setFixedWidth(kPanel0Width);
  ui->sBar1->addWidget(panels_[0]);
  ui->sBar1->addWidget(panels_[1], 1);  // the last panel reaches to the right end
  // ... but not into the window's edge, where its frame would not show.
  ui->sBar1->setContentsMargins(0, 0, 3, 0);

  auto* dictionaries = new QActionGroup(this);
  dictionaries->addAction(ui->mnuStandard);
  dictionaries->addAction(ui->mnuRozszerzony1);
  dictionaries->addAction(ui->mnuWlasnaLista);
  checked_dictionary_ = ui->mnuStandard;

  ui->edText->setMaxLength(kLongestInput);
  for (QWidget* field : {static_cast<QWidget*>(ui->edText), static_cast<QWidget*>(ui->edDlugoscOd),
                         static_cast<QWidget*>(ui->edDlugoscDo)})
    field->installEventFilter(this);
  using platform::Handler;
  ConnectSearchMenu();
  connect(ui->btnKoniec, &TIEButton::clicked, this, Handler(this, &TfrmMain::btnKoniecClick));
  // Ctrl+Q ends the program as "Koniec" does, and like it waits out a run.
  quit_ = new QAction(this);
  quit_->setObjectName(QStringLiteral("actKoniec"));
  quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  quit_->setShortcutContext(Qt::WindowShortcut);
  addAction(quit_);
  connect(quit_, &QAction::triggered, this, Handler(this, &TfrmMain::btnKoniecClick));
  connect(ui->mnuStandard, &QAction::triggered, this, Handler(this, &TfrmMain::mnuStandardClick));
  connect(ui->mnuRozszerzony1, &QAction::triggered, this,
          Handler(this, &TfrmMain::mnuRozszerzony1Click));
  connect(ui->mnuWlasnaLista, &QAction::triggered, this,
          Handler(this, &TfrmMain::mnuWlasnaListaClick));
  connect(ui->mnuOprogramie1, &QAction::triggered, this,
          Handler(this, &TfrmMain::mnuOprogramie1Click));
  connect(ui->mnuOautorze1, &QAction::triggered, this, Handler(this, &TfrmMain::mnuOautorze1Click));
  ConnectExportMenu();

  setMinimumSize(sizeHint());
  resize(sizeHint());
  FormCreate();
  RestoreSettings();
}

TfrmMain::~TfrmMain() = default;

// --- Creation and closing ----------------------------------------------------

void TfrmMain::FormCreate() {
  word_list_ = std::make_unique<literak::WordList>();
  try {
    literak::WordList standard;
    literak::LoadDictionary(standard, DictionaryKind::Standard, resources_);
    SetWordList(std::move(standard));
  } catch (const std::exception& error) {
    // The window still opens, with an empty list: every search finds nothing.
    platform::ShowException(error);
  }
}

void TfrmMain::SetWordList(literak::WordList list) {
  // A build still reading the old list stops before the list changes.
  background_index_.reset();
  *word_list_ = std::move(list);
  // An own list gets its index built while the scan answers meanwhile.
  background_index_ = std::make_unique<literak::BackgroundIndex>(*word_list_, ranks_);
}

void TfrmMain::RestoreSettings() {
  const WindowSettings settings = LoadWindowSettings();
  if (settings.dictionary == DictionaryKind::Extended) {
    try {
      SwitchDictionary(DictionaryKind::Extended, ui->mnuRozszerzony1);
    } catch (const std::exception& error) {
      platform::ShowException(error);
    }
  }
  QAction* order = ui->mnuSortujDomyslnie;
  if (settings.order == literak::SortOrder::List) order = ui->mnuSortujLista;
  if (settings.order == literak::SortOrder::Points) order = ui->mnuSortujPunkty;
  if (settings.order == literak::SortOrder::Length) order = ui->mnuSortujDlugosc;
  if (settings.order == literak::SortOrder::Common) order = ui->mnuSortujPopularnosc;
  order->setChecked(true);
  ui->edDlugoscOd->setText(settings.length_from);
  ui->edDlugoscDo->setText(settings.length_to);
  ui->mnuZPunktami->setChecked(settings.with_notes);
  SaveDlg.Restore(settings.export_path, settings.export_filter);
  // A place off every screen (a monitor since unplugged) is not restored.
  geometry_restored_ = !settings.geometry.isEmpty() && restoreGeometry(settings.geometry);
}

void TfrmMain::SaveSettings() {
  WindowSettings settings;
  settings.dictionary = checked_dictionary_ == ui->mnuRozszerzony1 ? DictionaryKind::Extended
                                                                   : DictionaryKind::Standard;
  settings.order = CheckedOrder();
  settings.length_from = ui->edDlugoscOd->text();
  settings.length_to = ui->edDlugoscDo->text();
  settings.with_notes = ui->mnuZPunktami->isChecked();
  settings.export_path = SaveDlg.LastPath();
  settings.export_filter = SaveDlg.LastFilter();
  settings.geometry = saveGeometry();
  SaveWindowSettings(settings);
}

void TfrmMain::showEvent(QShowEvent* event) {
  if (!event->spontaneous() && !geometry_restored_) platform::CenterOnScreen(*this);
  QMainWindow::showEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  if (running_) {
    // The run reads on to its end: the close waits for it.
    close_requested_ = true;
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TfrmMain::FormClose() {
  SaveSettings();
  SetStatusText(0, "Proszę czekać. Dane są usuwane..."_cp1250);
  background_index_.reset();
  word_list_.reset();
}

void TfrmMain::btnKoniecClick() { close(); }

// --- Searches ------------------------------------------------------------------

std::string TfrmMain::InputText() const { return platform::ToCp1250(ui->edText->text()); }

template <class Run>
void TfrmMain::RunSearch(Run&& run) {
  static const literak::WordList kNoWords;
  running_ = true;
  // While the run holds the window, command keys reach nothing (see
  // eventFilter); typing into the fields goes on.
  qApp->installEventFilter(this);
  try {
    run(word_list_ ? *word_list_ : kNoWords);
  } catch (...) {
    qApp->removeEventFilter(this);
    running_ = false;
    throw;
  }
  qApp->removeEventFilter(this);
  running_ = false;
  ShowDamagedDataWarning();
  if (close_requested_) {
    close_requested_ = false;
    close();
  }
}

std::optional<SearchChoices> TfrmMain::Choices() {
  SearchChoices choices;
  // The fields take digits only; an empty one leaves its end open.
  if (!ui->edDlugoscOd->text().isEmpty()) choices.length.min = ui->edDlugoscOd->text().toUInt();
  if (!ui->edDlugoscDo->text().isEmpty()) choices.length.max = ui->edDlugoscDo->text().toUInt();
  if (choices.length.min > choices.length.max) {
    ShowWarning("Długość „od” nie może być większa niż „do”."_cp1250);
    return std::nullopt;
  }
  choices.order = CheckedOrder();
  choices.ranks = ranks_;
  return choices;
}

std::optional<literak::SortOrder> TfrmMain::CheckedOrder() const {
  if (ui->mnuSortujLista->isChecked()) return literak::SortOrder::List;
  if (ui->mnuSortujPunkty->isChecked()) return literak::SortOrder::Points;
  if (ui->mnuSortujDlugosc->isChecked()) return literak::SortOrder::Length;
  if (ui->mnuSortujPopularnosc->isChecked()) return literak::SortOrder::Common;
  return std::nullopt;
}

void TfrmMain::btnSzukajClick() { SearchClick(SearchCommands().front()); }

void TfrmMain::SearchClick(const SearchCommand& command) { Search(command, InputText()); }

void TfrmMain::RepeatLastSearch() {
  if (last_command_ != nullptr && !running_) Search(*last_command_, last_input_);
}

void TfrmMain::Search(const SearchCommand& command, const std::string& input) {
  const std::optional<SearchChoices> choices = Choices();
  if (!choices) return;
  last_command_ = &command;
  last_input_ = input;
  RunSearch([&](const literak::WordList& list) {
    if (SearchModeOfButton(command.button) == literak::SearchMode::Pattern)
      literak::RunSearch(ButtonRequest(literak::SearchMode::Pattern, input, *choices), list, *this);
    else
      RunButtonSearch(command.button, input, *choices, list, *this);
  });
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (running_ && IsCommandKey(*event)) return true;
  if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (watched == ui->edText && enter) return edTextKeyPress(QChar(13));
  // Enter in a length field applies the new limits to the last search.
  if ((watched == ui->edDlugoscOd || watched == ui->edDlugoscDo) && enter) {
    platform::RunHandler([this] { RepeatLastSearch(); });
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::IsCommandKey(const QEvent& event) {
  // A disabled menu still takes Alt and its letter into the menu bar's
  // keyboard mode, which then eats what the user types after the run; a
  // shortcut would run its command once enabled again. Such keys are
  // dropped while a run lasts, on their way to any object.
  const QEvent::Type type = event.type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride &&
      type != QEvent::Shortcut)
    return false;
  if (type == QEvent::Shortcut) return true;
  const auto& key = static_cast<const QKeyEvent&>(event);
  return key.key() == Qt::Key_Alt || key.key() == Qt::Key_Control || key.key() == Qt::Key_Meta ||
         (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) != 0;
}

bool TfrmMain::edTextKeyPress(QChar key) {
  // While a run is going on the search buttons are disabled, and Enter
  // starts nothing either.
  if (key == QChar(13) && !running_) btnSzukajClick();
  return key == QChar(13);
}

// --- SearchView ----------------------------------------------------------------

void TfrmMain::SetStatusText(int panel, std::string_view text) {
  panels_[panel == 0 ? 0 : 1]->setText(platform::FromCp1250(text));
}

void TfrmMain::ClearResults() { results_.Clear(); }

void TfrmMain::AppendResult(std::string_view word) { results_.Append(word); }

void TfrmMain::AppendScoredResult(std::string_view word, std::optional<int> points) {
  // A word with a letter outside the tile set has no points.
  results_.Append(word, points ? std::to_string(*points) : std::string("-"));
}

void TfrmMain::AppendVerdict(std::string_view word, bool found) {
  // In words, not only by colour.
  results_.Append(word, found ? "tak" : "nie");
}

// The relation group is shown, never exported.
void TfrmMain::AppendNotedResult(std::string_view word, std::string_view note) {
  results_.Append(word, note, TResultList::NoteUse::ShownOnly);
}

// As a pattern without '?' is told: the list stays empty, and says why.
void TfrmMain::ShowAnswerNote(std::string_view text) { ShowPlainMessage(text); }

void TfrmMain::ProcessPendingEvents() {
  results_.Publish();
  if (auto* application = platform::Application())
    application->ProcessMessages();
  else
    QCoreApplication::processEvents();
}

void TfrmMain::DisableCommands() {
  for (TIEButton* button : search_buttons_) button->setEnabled(false);
  ui->btnKoniec->setEnabled(false);
  quit_->setEnabled(false);
  // The items themselves too: a shortcut reaches an item past its menu.
  ui->mnuSzukaj->menuAction()->setEnabled(false);
  for (QAction* item : ui->mnuSzukaj->actions()) item->setEnabled(false);
  ui->mnuSownik1->menuAction()->setEnabled(false);
  ui->Wyeksportuj1->menuAction()->setEnabled(false);
}

void TfrmMain::EnableCommands() {
  results_.Publish();
  // Keys and clicks that came in during the run reach the commands now,
  // while these are still disabled, and do nothing: carried out after the
  // run they would act on a window the user no longer saw.
  ProcessPendingEvents();
  for (TIEButton* button : search_buttons_) button->setEnabled(true);
  ui->btnKoniec->setEnabled(true);
  quit_->setEnabled(true);
  // The items themselves too: a shortcut reaches an item past its menu.
  ui->mnuSzukaj->menuAction()->setEnabled(true);
  for (QAction* item : ui->mnuSzukaj->actions()) item->setEnabled(true);
  ui->mnuSownik1->menuAction()->setEnabled(true);
  ui->Wyeksportuj1->menuAction()->setEnabled(true);
}

void TfrmMain::ShowWarning(std::string_view text) {
  platform::MessageDlg(text, platform::mtWarning, {platform::mbOK}, 0);
}

void TfrmMain::ShowPlainMessage(std::string_view text) { platform::ShowMessage(text); }

void TfrmMain::CheckProgramData(std::vector<literak::DataPart> parts, DataCheck::ProgramFile file) {
  data_check_ = std::make_unique<DataCheck>(std::move(parts), std::move(file),
                                            [this](const QStringList& damaged) {
                                              damaged_data_warning_ = DamagedDataWarning(damaged);
                                              // A search that processes events meanwhile is not
                                              // interrupted.
                                              if (!running_) ShowDamagedDataWarning();
                                            });
  data_check_->Start();
}

void TfrmMain::ShowDamagedDataWarning() {
  if (damaged_data_warning_.empty()) return;
  ShowWarning(std::exchange(damaged_data_warning_, std::string()));
}

// --- Dictionary menu -----------------------------------------------------------

void TfrmMain::ReplaceWordList(
    QAction* item,
    const std::function<void(literak::WordList&, const std::function<void()>&)>& load) {
  // The radio group has already moved the check mark; it moves for good only
  // once the list is loaded, and stays put when the load fails.
  checked_dictionary_->setChecked(true);
  const QString status = panels_[0]->text();
  // Loaded aside and moved in only when whole: a failed load leaves the
  // list in use as it was.
  literak::WordList loaded;
  try {
    load(loaded, [&] {
      SetStatusText(0, "Proszę czekać, trwa pobieranie danych."_cp1250);
      panels_[0]->repaint();
    });
  } catch (...) {
    panels_[0]->setText(status);
    throw;
  }
  SetWordList(std::move(loaded));
  SetStatusText(0, std::string("Załadowano "_cp1250) + std::to_string(word_list_->Count()) +
                       std::string(" wyrazów."_cp1250));
  item->setChecked(true);
  checked_dictionary_ = item;
}

void TfrmMain::SwitchDictionary(DictionaryKind kind, QAction* item) {
  ReplaceWordList(item, [&](literak::WordList& list, const std::function<void()>& wait) {
    literak::LoadDictionary(list, kind, resources_, wait);
  });
}

void TfrmMain::mnuStandardClick() { SwitchDictionary(DictionaryKind::Standard, ui->mnuStandard); }

void TfrmMain::mnuRozszerzony1Click() {
  SwitchDictionary(DictionaryKind::Extended, ui->mnuRozszerzony1);
}

void TfrmMain::mnuWlasnaListaClick() {
  checked_dictionary_->setChecked(true);  // while the dialog is open, and after a cancel
  const std::optional<QString> path = OpenDlg.Execute(this);
  if (!path) return;
  literak::PlainListResult report;
  const std::string file = QFile::encodeName(*path).toStdString();
  ReplaceWordList(ui->mnuWlasnaLista,
                  [&](literak::WordList& list, const std::function<void()>& wait) {
                    wait();
                    try {
                      literak::PlainWordList own = literak::ReadPlainWordListFile(file);
                      report = own.report;
                      list.Take(std::move(own.text));
                    } catch (const literak::StorageError& error) {
                      throw OwnListError(*path, error);
                    } catch (const std::bad_alloc&) {
                      throw OwnListError(*path, literak::StorageError(ENOMEM, file));
                    }
                  });
  if (const std::string warning = OwnListWarning(report); !warning.empty()) ShowWarning(warning);
}

// --- Info menu -----------------------------------------------------------------

void TfrmMain::mnuOprogramie1Click() {
  TOprogramie dialog(this);
  dialog.exec();
}

void TfrmMain::mnuOautorze1Click() {
  TOautorze dialog(this);
  dialog.exec();
}
