#include "WeatherWindow.h"

#include <QEvent>
#include <QFont>
#include <QShowEvent>

#include "accessible_widgets.h"
#include "dialogs.h"
#include "screen.h"
#include "text.h"
#include "texts.h"
#include "ui_WeatherWindow.h"

using platform::FromCp1250;

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>()) {
  // The pictures are compiled into this library; a static library's
  // resources are registered only when asked for.
  Q_INIT_RESOURCE(termilo);
  // A screen reader sees the form as the application's window.
  platform::InstallAccessibleWidgets();
  ui->setupUi(this);

  // A fixed window whose title bar has no buttons: only "&Zamknij" ends the
  // program.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(340, 112);
  // The layout is in pixels, so the face is too: 10 pixels a character.
  QFont face(QStringLiteral("Liberation Sans"));
  face.setPixelSize(10);
  setFont(face);

  connect(ui->TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
  connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  ui->Image1->installEventFilter(this);
}

void TForm1::showEvent(QShowEvent* event) {
  // Centred when shown, when the window's frame is known, if the desktop
  // tells it by then.
  if (!event->spontaneous()) platform::CenterOnScreen(*this);
  QWidget::showEvent(event);
}

void TForm1::TrackBar1Change() {
  ui->Panel2->setText(FromCp1250(termilo::ReadoutText(ui->TrackBar1->value())));
}

void TForm1::Button1Click() {
  platform::MessageDlg(
      termilo::WeatherReport(ui->TrackBar1->value(), ui->RadioButton1->isChecked()),
      platform::mtInformation, {platform::mbOK}, 0);
}

void TForm1::Button3Click() { close(); }

void TForm1::japko() {
  platform::MessageDlg(
      termilo::CreditsText(), platform::mtInformation,
      {platform::mbYes, platform::mbOK, platform::mbCancel, platform::mbAbort, platform::mbIgnore},
      0);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->Image1 && event->type() == QEvent::MouseButtonDblClick) {
    japko();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

TForm1::~TForm1() = default;
