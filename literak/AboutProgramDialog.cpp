/*
 * Sets up the about box from its form, then settles what depends on the fonts and texts in use:
 * label sizes and places, and the look of the legal notice. The constructor does all of it, ending
 * with FinishLayout; from then on the event filter sends focus and clicks on the notice to OK.
 */
#include "AboutProgramDialog.h"

#include <QEvent>

#include "about_texts.h"
#include "ui_AboutProgramDialog.h"
#include "window_font.h"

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
  // Measured only now, since the size hints depend on the fonts and text set above.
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

  connect(ui->btnOK, &QPushButton::clicked, this, &TOprogramie::btnOKClick);
  ui->btnOK->setFocus();
  FinishLayout();
}

bool TOprogramie::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->Memo1 && event->type() == QEvent::FocusIn) Memo1Enter();
  // Mouse presses reach the viewport, not the memo itself; swallowing them keeps a text selection
  // from starting, while FocusIn still goes on to the base class.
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
