// The main window's searches, made from their table: the buttons, and the
// "Szukaj" menu, which is the keyboard's way to every search (the buttons
// take no focus), with the tips that say what each search finds; the length
// filter, and the anchors that let the window grow.
#include <QActionGroup>
#include <QRegularExpressionValidator>

#include "MainWindow.h"
#include "SearchCommands.h"
#include "anchors.h"
#include "application.h"
#include "cp1250.h"
#include "text.h"
#include "ui_MainWindow.h"

using namespace cp1250::literals;

namespace {

// A tooltip as rich text, which Qt wraps at a readable width; plain text
// stays on one line however long it is.
QString WrappingTip(const QString& tip) {
  return QStringLiteral("<p>") + tip.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace

void TfrmMain::MakeSearchCommands() {
  // The buttons stand one under another from "Szukaj wyrazów"'s place down,
  // "Koniec" under the last; the items go before the menu's separator.
  constexpr int kLeft = 176, kTop = 78, kStep = 32, kWidth = 145, kHeight = 25;
  QAction* before = ui->mnuSzukaj->actions().value(0);
  int top = kTop;
  for (const SearchCommand& command : SearchCommands()) {
    auto* button = new TIEButton(ui->ClientArea);
    button->setObjectName(QString::fromLatin1(command.button));
    button->setCaption(platform::FromCp1250(command.caption));
    button->setTransparentColor(Qt::black);
    button->setGeometry(kLeft, top, kWidth, kHeight);
    top += kStep;
    auto* item = new QAction(platform::FromCp1250(command.text), this);
    item->setObjectName(QString::fromLatin1(command.item));
    item->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + command.digit)));
    ui->mnuSzukaj->insertAction(before, item);
    const QString tip = platform::FromCp1250(command.tip);
    button->setToolTip(WrappingTip(tip));
    button->setAccessibleDescription(tip);
    item->setStatusTip(tip);
    item->setToolTip(WrappingTip(tip));
    // An item clicks its button, so that the search runs exactly as the
    // button's own click starts it.
    connect(item, &QAction::triggered, button, &TIEButton::Click);
    connect(button, &TIEButton::clicked, this,
            [this, &command] { platform::RunHandler([&] { SearchClick(command); }); });
    search_buttons_.push_back(button);
    search_items_.push_back(item);
  }
  ui->btnKoniec->move(kLeft, top);
  ui->sBar1->move(0, top + kHeight + 2);
  // The list reaches down to the last button's bottom.
  ui->lstLista->resize(ui->lstLista->width(), top + kHeight - ui->lstLista->y());
}

void TfrmMain::ConnectSearchMenu() {
  auto* orders = new QActionGroup(this);
  // A new order applies at once to the words shown.
  for (QAction* item : {ui->mnuSortujDomyslnie, ui->mnuSortujLista, ui->mnuSortujPunkty,
                        ui->mnuSortujDlugosc, ui->mnuSortujPopularnosc}) {
    orders->addAction(item);
    connect(item, &QAction::triggered, this, platform::Handler(this, &TfrmMain::RepeatLastSearch));
  }
  // The base forms show as the notes at once, for the words already shown.
  connect(ui->mnuFormaPodstawowa, &QAction::toggled, this,
          [this](bool show) { results_.ShowBaseForms(show); });
}

void TfrmMain::SetUpLengthFilter() {
  // A word length from 1 to 99 letters; empty leaves that end open.
  const QRegularExpression length(QStringLiteral("[1-9][0-9]?"));
  for (QLineEdit* field : {ui->edDlugoscOd, ui->edDlugoscDo}) {
    field->setValidator(new QRegularExpressionValidator(length, field));
    field->setToolTip(WrappingTip(platform::FromCp1250(
        "Tylko wyrazy o tylu literach, od … do …; puste pole to dowolna długość; Enter powtarza "
        "ostatnie wyszukiwanie z nowymi granicami"_cp1250)));
  }
}

void TfrmMain::AnchorControls() {
  using platform::Anchor;
  platform::SetAnchors(*ui->lstLista, Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom);
  platform::SetAnchors(*ui->sBar1, Anchor::Left | Anchor::Right | Anchor::Bottom);
  std::vector<QWidget*> controls = {ui->lblSzukany,  ui->edText,       ui->lblDlugosc,
                                    ui->edDlugoscOd, ui->lblDlugoscDo, ui->edDlugoscDo,
                                    ui->btnKoniec};
  controls.insert(controls.end(), search_buttons_.begin(), search_buttons_.end());
  for (QWidget* control : controls) platform::SetAnchors(*control, Anchor::Top | Anchor::Right);
}
