// Times Literak's window from the click on a search button until the final
// count in status panel 0 is painted, on the built-in extended dictionary, against the
// same search through a view that only counts, in this process, and against
// literak-find's whole process (start and load included) for the same
// search, all interleaved. Prints medians, the ratios and the peak memory.
// Not a test: run build/tests/literak_window_bench by hand.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "MainWindow.h"
#include "SearchButtons.h"
#include "application.h"
#include "cp1250.h"
#include "dialog_texts.h"
#include "embedded_resources.h"
#include "forms.h"
#include "search_run.h"
#include "status_panel.h"

namespace {

class CountingView : public literak::SearchView {
 public:
  void SetStatusText(int, std::string_view) override {}
  void ClearResults() override {}
  void AppendResult(std::string_view) override { ++found; }
  // A word check counts the words the list holds, as the window's panel does.
  void AppendVerdict(std::string_view, bool held) override { found += held ? 1 : 0; }
  void ProcessPendingEvents() override {}
  void DisableCommands() override {}
  void EnableCommands() override {}
  void ShowWarning(std::string_view) override {}
  void ShowPlainMessage(std::string_view) override {}
  long found = 0;
};

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Runs literak-find with `args`, its output thrown away; false if it failed.
bool RunLiterakFind(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string program = LITERAK_FIND;
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  // 3: a word check found some word missing, which is an answer too.
  return WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3);
}

// Notes the text of each paint of the status panel it watches.
struct PaintSpy : QObject {
  QString painted;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted = static_cast<platform::TStatusPanel*>(watched)->text();
    return false;
  }
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // The window reads and writes its settings: in a folder of its own.
  const QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  platform::TApplication application(argc, argv);
  application.SetTitle("Literak");
  platform::SetDialogTexts(platform::PolishDialogTexts());
  TfrmMain window(literak::EmbeddedResources());
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  const auto ui = FormOf(window);

  std::vector<double> switches;
  for (int i = 0; i < 5; ++i) {
    const auto start = std::chrono::steady_clock::now();
    ui.mnuRozszerzony1->trigger();
    switches.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
  }
  std::printf("switch to the extended list (%zu words): median %.1f ms\n",
              LoadedWordList(window)->Count(), Median(switches));

  struct Case {
    const char* label;
    TIEButton* button;
    const char* input;
    const char* mode;  // literak-find's name of the search
  };
  PaintSpy spy;
  window.findChild<platform::TStatusPanel*>("sBar1Panel0")->installEventFilter(&spy);
  const Case cases[] = {
      {"pattern k?t", ui.btnSzukaj, "k?t", "pattern"},
      {"root a", ui.btnRdzen, "a", "root"},
      {"tiles kotara??", ui.btnZLiter, "kotara??", "rack"},
      {"check 20 words", ui.btnSprawdz,
       "kot pies dom KOTARA żółw, źdźbło; radość xyzzy kotek psy domy zamek okno "
       "drzwi stół krzesło lampa biurko ołówek zeszyt",
       "check"},
      {"forms koty", window.findChild<TIEButton*>("btnFormy"), "koty", "forms"},
      {"meaning kot ?????", window.findChild<TIEButton*>("btnZnaczenie"), "kot ?????", "meaning"}};
  for (const Case& c : cases) {
    std::vector<double> window_ms, engine_ms, process_ms;
    long found = 0;
    for (int round = 0; round < 9; ++round) {
      ui.edText->setText(QString::fromUtf8(c.input));
      auto start = std::chrono::steady_clock::now();
      QTest::mouseClick(c.button, Qt::LeftButton);
      // Done when the final count is on the screen, not just in the panel.
      while (spy.painted != StatusText(window, 0) &&
             std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      window_ms.push_back(Milliseconds(std::chrono::steady_clock::now() - start));

      // The engine takes the window's bytes, Windows-1250.
      const std::string input = cp1250::FromUtf8(c.input).bytes;
      CountingView view;
      start = std::chrono::steady_clock::now();
      if (c.button == ui.btnSzukaj)
        literak::RunPatternSearch(input, *LoadedWordList(window), view);
      else
        RunButtonSearch(c.button->objectName().toStdString(), input, {}, *LoadedWordList(window),
                        view);
      engine_ms.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
      found = view.found;

      start = std::chrono::steady_clock::now();
      if (!RunLiterakFind({"--dict", "extended", "--count", "--mode", c.mode, c.input})) {
        std::fprintf(stderr, "%s failed\n", LITERAK_FIND);
        return 1;
      }
      process_ms.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    const double w = Median(window_ms), e = Median(engine_ms), p = Median(process_ms);
    std::printf(
        "%-17s %8ld found: window %6.1f ms; counting view %6.1f ms (window/view %.2f); "
        "literak-find process %6.1f ms (window/process %.2f); panel 0 \"%s\"\n",
        c.label, found, w, e, w / e, p, w / p, StatusText(window, 0).toUtf8().constData());
  }
  // A root search of one letter sorted by points: millions of words
  // gathered and sorted, with the longest pause of the event loop, as a
  // timer that should fire every millisecond sees it.
  {
    ui.mnuSortujPunkty->trigger();
    std::vector<double> window_ms, pause_ms;
    for (int round = 0; round < 5; ++round) {
      ui.edText->setText(QStringLiteral("a"));
      auto last = std::chrono::steady_clock::now();
      double longest = 0;
      QTimer ticks;
      ticks.setInterval(1);
      QObject::connect(&ticks, &QTimer::timeout, [&] {
        const auto now = std::chrono::steady_clock::now();
        longest = std::max(longest, Milliseconds(now - last));
        last = now;
      });
      ticks.start();
      const auto start = std::chrono::steady_clock::now();
      last = start;
      QTest::mouseClick(ui.btnRdzen, Qt::LeftButton);
      while (spy.painted != StatusText(window, 0) &&
             std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      window_ms.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
      // The click's own run is inside mouseClick: its pauses count from there.
      pause_ms.push_back(longest);
    }
    ui.mnuSortujDomyslnie->trigger();
    std::printf(
        "root a by points: window %6.1f ms (median of 5), longest event-loop pause %5.1f ms "
        "(median), %zu words shown\n",
        Median(window_ms), Median(pause_ms), Results(window).Count());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory: %.0f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
