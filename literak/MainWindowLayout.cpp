// The main window's commands beside the buttons: the "Szukaj" menu, which is
// the keyboard's way to every search (the buttons take no focus), the
// tips that say what each search finds, and the anchors that let the window
// grow.
#include <QActionGroup>
#include <QRegularExpressionValidator>

#include "MainWindow.h"
#include "SearchTips.h"
#include "anchors.h"
#include "cp1250.h"
#include "text.h"
#include "ui_MainWindow.h"

using namespace cp1250::literals;

namespace {

// The search buttons with their menu items, in the order of the buttons.
std::vector<std::pair<TIEButton*, QAction*>> SearchCommands(const Ui::TfrmMain& ui) {
  return {{ui.btnSzukaj, ui.mnuSzukajWyrazow}, {ui.btnAnagram, ui.mnuSzukajAnagramow},
          {ui.btnRdzen, ui.mnuSzukajRdzeni},   {ui.btnKoncowka, ui.mnuSzukajKoncowek},
          {ui.btnUluzSam, ui.mnuUlozSam},      {ui.btnZLiter, ui.mnuSzukajZLiter},
          {ui.btnSprawdz, ui.mnuSprawdzWyrazy}};
}

}  // namespace

void TfrmMain::ConnectSearchMenu() {
  // An item clicks its button, so that the search runs exactly as the
  // button's own click starts it.
  for (const auto& [button, item] : SearchCommands(*ui))
    connect(item, &QAction::triggered, button, &TIEButton::Click);
  auto* orders = new QActionGroup(this);
  for (QAction* item :
       {ui->mnuSortujDomyslnie, ui->mnuSortujLista, ui->mnuSortujPunkty, ui->mnuSortujDlugosc})
    orders->addAction(item);
}

void TfrmMain::SetUpLengthFilter() {
  // A word length from 1 to 99 letters; empty leaves that end open.
  const QRegularExpression length(QStringLiteral("[1-9][0-9]?"));
  for (QLineEdit* field : {ui->edDlugoscOd, ui->edDlugoscDo}) {
    field->setValidator(new QRegularExpressionValidator(length, field));
    field->setToolTip(platform::FromCp1250(
        "Tylko wyrazy o tylu literach, od … do …; puste pole to dowolna długość"_cp1250));
  }
}

void TfrmMain::AddSearchTips() {
  for (const auto& [button, item] : SearchCommands(*ui)) {
    const QString tip = platform::FromCp1250(SearchTip(button->objectName().toStdString()));
    button->setToolTip(tip);
    button->setAccessibleDescription(tip);
    item->setStatusTip(tip);
    item->setToolTip(tip);
  }
}

void TfrmMain::AnchorControls() {
  using platform::Anchor;
  platform::SetAnchors(*ui->lstLista, Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom);
  platform::SetAnchors(*ui->sBar1, Anchor::Left | Anchor::Right | Anchor::Bottom);
  for (QWidget* control : std::initializer_list<QWidget*>{
           ui->lblSzukany, ui->edText, ui->lblDlugosc, ui->edDlugoscOd, ui->lblDlugoscDo,
           ui->edDlugoscDo, ui->btnSzukaj, ui->btnAnagram, ui->btnRdzen, ui->btnKoncowka,
           ui->btnUluzSam, ui->btnZLiter, ui->btnSprawdz, ui->btnKoniec})
    platform::SetAnchors(*control, Anchor::Top | Anchor::Right);
}
