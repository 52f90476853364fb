/*
 * Puts the outcome of loading a list into Polish sentences, one path for a load that failed and
 * one for a load that left lines out or guessed. OwnListError wraps the cause that PolishCause
 * picks from the error's kind and, for system errors, from its errno value. OwnListWarning builds
 * its text from the counters and flags of the load's report. The fixed sentences are Windows-1250
 * bytes: the error path converts them to QString, while the warning stays in bytes.
 */
#include "OwnListMessages.h"

#include <cerrno>
#include <cstring>

#include "cp1250.h"
#include "text.h"

using namespace cp1250::literals;

QString PolishCause(const literak::StorageError& error) {
  using literak::StorageProblem;
  std::string_view cause;
  // No default here: a new StorageProblem needs its own case, or the cause comes out empty.
  switch (error.problem()) {
    case StorageProblem::Folder:
      cause = "to jest folder"_cp1250;
      break;
    case StorageProblem::NotRegularFile:
      cause = "to nie jest zwykły plik"_cp1250;
      break;
    case StorageProblem::TooLarge:
      // Returns at once, since `cause` is only a view and could not own a text put together here.
      return platform::FromCp1250("plik jest za duży; lista może mieć najwyżej "_cp1250) +
             QString::number(literak::kMaxTextBytes) + platform::FromCp1250(" bajtów"_cp1250);
    case StorageProblem::CutShort:
      cause = "plik skrócono w trakcie czytania"_cp1250;
      break;
    case StorageProblem::UnreadableEncoding:
      cause =
          "tekst jest w kodowaniu UTF-32, którego program nie odczyta; zapisz go jako UTF-8"_cp1250;
      break;
    case StorageProblem::System:
      switch (error.error_number()) {
        case ENOENT:
          cause = "nie ma takiego pliku"_cp1250;
          break;
        case EACCES:
        case EPERM:
          cause = "brak uprawnień do odczytu pliku"_cp1250;
          break;
        case ENOMEM:
          cause = "za mało pamięci"_cp1250;
          break;
        case EISDIR:
          cause = "to jest folder"_cp1250;
          break;
        case ENXIO:  // a socket, which cannot be opened as a file
          cause = "to nie jest zwykły plik"_cp1250;
          break;
        case EIO:
          cause = "błąd odczytu z dysku"_cp1250;
          break;
        default:
          // strerror answers in the locale's encoding, so its text must not go through FromCp1250
          // as the fixed causes do.
          return QString::fromLocal8Bit(std::strerror(error.error_number()));
      }
      break;
  }
  return platform::FromCp1250(cause);
}

platform::TextError OwnListError(const QString& path, const literak::StorageError& error) {
  // The path joins as a QString, so letters outside Windows-1250 stay intact.
  return platform::TextError(platform::FromCp1250("Nie można wczytać listy wyrazów "_cp1250) +
                             path + QStringLiteral(": ") + PolishCause(error));
}

std::string OwnListWarning(const literak::PlainListResult& report) {
  std::string text;
  auto line = [&](std::string_view sentence) {
    if (!text.empty()) text += '\n';
    text += sentence;
  };
  // The lines that are not UTF-8 have a sentence of their own below.
  if (report.skipped > report.invalid_utf8)
    line(std::string("Pominięto wiersze, w których są znaki spoza strony kodowej Windows-1250 "
                     "albo znaki sterujące, i wiersze dłuższe niż "_cp1250) +
         std::to_string(literak::kMaxPlainLineLength) + std::string(" znaków: "_cp1250) +
         std::to_string(report.skipped) + std::string(" (pierwszy z nich to wiersz "_cp1250) +
         std::to_string(report.first_skipped) + ").");
  if (report.count_missing)
    line(
        "Słownikowi Hunspella brak liczby wyrazów w pierwszym wierszu; ten wiersz wczytano jako wyraz."_cp1250);
  // A guess is told once: within this sentence when lines were dropped as invalid UTF-8, otherwise
  // in the shorter one below. With 5 lines skipped, all 5 for invalid UTF-8, the general sentence
  // above stays out and this one reports them.
  if (report.invalid_utf8 > 0)
    line(std::string(
             report.encoding_guessed
                 ? "Plik nie podaje swojego kodowania; wczytano go jako UTF-8, bo w tym "
                   "kodowaniu jest większość jego wierszy. "_cp1250
                 : "Plik wczytano jako UTF-8, bo to kodowanie podaje jego plik .aff. "_cp1250) +
         std::string("Pominięto wiersze, które nie są poprawnym tekstem UTF-8: "_cp1250) +
         std::to_string(report.invalid_utf8) + std::string(" (pierwszy z nich to wiersz "_cp1250) +
         std::to_string(report.first_invalid_utf8) + ").");
  else if (report.encoding_guessed)
    line(std::string("Plik nie podaje swojego kodowania; wczytano go jako "_cp1250) +
         std::string(codec::NameOf(report.encoding)) +
         std::string(", na co wskazują jego znaki."_cp1250));
  return text;
}
