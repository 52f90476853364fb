/*
 * Fills the author box with the texts of about_texts.h and makes its address labels work as links.
 * The constructor sets the texts first, then styles each address that is present and installs the
 * dialog as its event filter. A left-button release on such a label goes through eventFilter to
 * its click method, which passes the target to platform::ShellOpen.
 */
#include "AboutAuthorDialog.h"

#include <QMouseEvent>

#include "about_texts.h"
#include "shell.h"
#include "ui_AboutAuthorDialog.h"
#include "window_font.h"

TOautorze::TOautorze(QWidget* parent)
    : TAboutDialog(parent), ui(std::make_unique<Ui::TOautorze>()) {
  ui->setupUi(this);
  const QFont bold = WindowFont(true);
  for (QLabel* label : {ui->Label1, ui->Label3, ui->Label7}) label->setFont(bold);
  ui->Label1->setText(QString::fromUtf8(about::AuthorLine));
  ui->Label4->setText(QString::fromUtf8(about::ThanksLine));
  ui->Label2->setText(QString::fromUtf8(about::AuthorMailAddress));
  ui->Label8->setText(QString::fromUtf8(about::AuthorWebAddress));
  ui->Label6->setText(QString::fromUtf8(about::ThanksMailAddress));

  // Links: blue, underlined, with the hand cursor; an address the build
  // left empty is no link.
  QFont underlined = WindowFont();
  underlined.setUnderline(true);
  for (QLabel* link : {ui->Label2, ui->Label8, ui->Label6}) {
    // Skipping the rest also leaves out the event filter, so clicks on this label never reach
    // eventFilter.
    if (link->text().isEmpty()) {
      link->setText(QString::fromUtf8(about::NotGiven));
      continue;
    }
    link->setFont(underlined);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
  }
  // Comes after the fonts and texts are final, NotGiven included, because the fitted width depends
  // on both; the move of Label5 below then relies on the fitted width of Label6.
  for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6,
                        ui->Label7, ui->Label8})
    FitToText(label);
  // "za udostępnienie słownika" follows the thanked address as one sentence.
  ui->Label5->move(std::max(ui->Label5->x(), ui->Label6->x() + ui->Label6->width() + 4),
                   ui->Label5->y());

  // OK is the only control that takes the focus.
  ui->Button1->setFocus();
  connect(ui->Button1, &QPushButton::clicked, this, &TOautorze::Button1Click);
  FinishLayout();
}

QString TOautorze::AuthorMailTarget() {
  return QStringLiteral("mailto:") + QString::fromUtf8(about::AuthorMailAddress) +
         QStringLiteral("?subject=Literak");
}

QString TOautorze::ThanksMailTarget() {
  return QStringLiteral("mailto:") + QString::fromUtf8(about::ThanksMailAddress);
}

QString TOautorze::AuthorWebTarget() { return QString::fromUtf8(about::AuthorWebAddress); }

bool TOautorze::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == ui->Label2) Label2Click();
    if (watched == ui->Label6) Label6Click();
    if (watched == ui->Label8) Label8Click();
  }
  // The label's release is passed on even after a click was handled, so the label still gets the
  // event.
  return TAboutDialog::eventFilter(watched, event);
}

void TOautorze::Button1Click() { accept(); }
void TOautorze::Label2Click() {
  // Tests the constant, not the target or the label: with no address the target would still read
  // "mailto:?subject=Literak", and the label shows NotGiven.
  if (*about::AuthorMailAddress != '\0') platform::ShellOpen(AuthorMailTarget());
}
void TOautorze::Label6Click() {
  if (*about::ThanksMailAddress != '\0') platform::ShellOpen(ThanksMailTarget());
}
void TOautorze::Label8Click() {
  if (*about::AuthorWebAddress != '\0') platform::ShellOpen(AuthorWebTarget());
}

// Defined here, where ui_AboutAuthorDialog.h has completed Ui::TOautorze; unique_ptr cannot delete
// the type that the header merely declares.
TOautorze::~TOautorze() = default;
