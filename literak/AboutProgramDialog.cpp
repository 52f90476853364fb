#include "AboutProgramDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QUrl>

#include "about_texts.h"
#include "cp1250.h"
#include "dialogs.h"
#include "shell.h"
#include "ui_AboutProgramDialog.h"
#include "window_font.h"

using namespace cp1250::literals;

namespace {

// Centres a label of its text's width at its place in a box of `width`.
void CentreIn(QLabel* label, int width) {
  // The resize comes first because the move uses the new width: a label 80 wide in a box of 200
  // lands at x = 60.
  label->resize(label->sizeHint());
  label->move((width - label->width()) / 2, label->y());
}

}  // namespace

TOprogramie::TOprogramie(QWidget* parent)
    : TAboutDialog(parent), ui(std::make_unique<Ui::TOprogramie>()) {
  ui->setupUi(this);
  ui->lbl1->setFont(WindowFont(true));
  ui->Label8->setFont(WindowFont(true));
  ui->Label7->setText(QString::fromUtf8(about::RightsReservation));
  const int inner = ui->GroupBox1->width();
  for (QLabel* label : {ui->lbl1, ui->Label7, ui->Label3}) CentreIn(label, inner);
  FitToText(ui->Label8);

  // The legal notice: bold red centred text on the dialog's face, with the
  // arrow cursor, that hands the focus straight back to OK.
  QFont bold = WindowFont(true);
  ui->Memo1->setFont(bold);
  QPalette palette = ui->Memo1->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  palette.setColor(QPalette::Text, Qt::red);
  ui->Memo1->setPalette(palette);
  ui->Memo1->viewport()->setCursor(Qt::ArrowCursor);
  ui->Memo1->setPlainText(QString::fromUtf8(about::LegalNotice));
  QTextOption centred = ui->Memo1->document()->defaultTextOption();
  centred.setAlignment(Qt::AlignHCenter);
  ui->Memo1->document()->setDefaultTextOption(centred);
  ui->Memo1->document()->setDocumentMargin(0);
  ui->Memo1->installEventFilter(this);
  ui->Memo1->viewport()->installEventFilter(this);

  // The read-me's name is a link that opens it.
  QFont underlined = ui->Label3->font();
  underlined.setUnderline(true);
  ui->Label3->setFont(underlined);
  QPalette link = ui->Label3->palette();
  link.setColor(QPalette::WindowText, Qt::blue);
  ui->Label3->setPalette(link);
  ui->Label3->setCursor(Qt::PointingHandCursor);
  ui->Label3->setToolTip(ReadmePath());
  ui->Label3->installEventFilter(this);

  connect(ui->btnOK, &QPushButton::clicked, this, &TOprogramie::btnOKClick);
  ui->btnOK->setFocus();
  FinishLayout();
}

QString TOprogramie::ReadmePath() {
  // Beside the program in the build tree, else with the package's
  // documentation, found from the program's place or where it was meant to
  // be installed.
  const QString program = QCoreApplication::applicationDirPath();
  for (const QString& path : {program + QStringLiteral("/CzytajTo.txt"),
                              program + QStringLiteral("/../share/doc/literak/CzytajTo.txt"),
                              QStringLiteral(LITERAK_README_INSTALLED)})
    if (QFileInfo(path).isFile()) return QFileInfo(path).canonicalFilePath();
  return {};
}

void TOprogramie::Label3Click() {
  const QString path = ReadmePath();
  if (path.isEmpty()) {
    platform::MessageDlg(
        "Nie znaleziono pliku CzytajTo.txt obok programu ani w jego dokumentacji."_cp1250,
        platform::mtWarning, {platform::mbOK}, 0);
    return;
  }
  platform::ShellOpen(QUrl::fromLocalFile(path).toString());
}

bool TOprogramie::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->Label3 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Label3Click();
    return true;
  }
  if (watched == ui->Memo1 && event->type() == QEvent::FocusIn) Memo1Enter();
  if (watched == ui->Memo1->viewport() && event->type() == QEvent::MouseButtonPress) {
    Memo1Click();
    return true;
  }
  return TAboutDialog::eventFilter(watched, event);
}

void TOprogramie::btnOKClick() { accept(); }
void TOprogramie::Memo1Click() { ui->btnOK->setFocus(); }
void TOprogramie::Memo1Enter() { ui->btnOK->setFocus(); }

TOprogramie::~TOprogramie() = default;
