// Termilo: one window that turns the outside temperature and the sun into a
// one-sentence weather report.
#include "WeatherWindow.h"
#include "application.h"
#include "dialogs.h"

int main(int argc, char** argv) {
  platform::TApplication application(argc, argv);
  application.SetTitle("Termilo");
  application.setWindowIcon(QIcon(QStringLiteral(":/termilo/globe.ico")));
  platform::SetDialogTexts(platform::EnglishDialogTexts());
  TForm1 Form1;
  return application.Run(Form1);
}
