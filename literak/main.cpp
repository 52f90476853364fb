// Literak's program start: the application object titled "Literak", Polish
// message boxes and standard dialogs, then the main window until it closes.
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <locale>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "MainWindow.h"
#include "ProgramIcon.h"
#include "application.h"
#include "dialog_texts.h"
#include "embedded_parts.h"
#include "embedded_resources.h"
#include "word_ranks.h"

int main(int argc, char** argv) {
  // "literak --verify" checks the built-in data as literak-find --verify
  // does, with no window: for the package check and for a user in doubt.
  if (argc == 2 && std::string_view(argv[1]) == "--verify") {
    std::vector<std::string> damaged;
    std::fputs(literak::VerifyLines(literak::EmbeddedParts(), damaged).c_str(), stdout);
    if (damaged.empty()) return std::fflush(stdout) == 0 ? 0 : 2;
    std::fprintf(stderr, "literak: %s\n", literak::DamagedDataMessage(damaged).c_str());
    return 2;
  }
  platform::TApplication application(argc, argv);
  application.SetTitle("Literak");
  application.setWindowIcon(ProgramIcon());
  platform::SetDialogTexts(platform::PolishDialogTexts());
  try {
    // Times are written with the user's decimal separator.
    std::locale::global(std::locale(""));
  } catch (const std::exception&) {
    // An unknown locale in the environment: keep the classic one.
  }

  // The save, print and printer-setup dialogs speak Polish like the rest.
  QTranslator translator;
  if (translator.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&translator);

  TfrmMain frmMain(literak::EmbeddedResources());
  // The commonness ranks linked into the program; a damaged table leaves
  // "Według popularności" in list order.
  if (const literak::WordRanks* ranks = literak::EmbeddedRanks()) frmMain.SetWordRanks(ranks);
  // Once the window is up, its data are checked in the background.
  QTimer::singleShot(0, &frmMain, [&frmMain] {
    std::vector<literak::DataPart> parts = literak::EmbeddedParts();
    const DataCheck::ProgramFile file = DataCheck::FileHolding(parts.front().bytes.data());
    frmMain.CheckProgramData(std::move(parts), file);
  });
  return application.Run(frmMain);
}
