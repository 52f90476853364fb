// Times Literak's window from the click on a search button to the final
// count in status panel 0, on the built-in extended dictionary, against the
// same search through a view that only counts (what literak-find does), in
// one process and interleaved. Prints medians, their ratio and the peak
// memory. Not a test: run build/tests/literak_window_bench by hand.
#include <sys/resource.h>

#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "Main.h"
#include "application.h"
#include "dialog_texts.h"
#include "embedded_resources.h"
#include "search_run.h"

namespace {

class CountingView : public literak::SearchView {
 public:
  void SetStatusText(int, std::string_view) override {}
  void ClearResults() override {}
  void AppendResult(std::string_view) override { ++found; }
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

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  platform::TApplication application(argc, argv);
  application.SetTitle("Literak");
  platform::SetDialogTexts(platform::PolishDialogTexts());
  TfrmMain window(literak::EmbeddedResources());
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  auto& ui = window.Form();

  std::vector<double> switches;
  for (int i = 0; i < 5; ++i) {
    const auto start = std::chrono::steady_clock::now();
    ui.mnuRozszerzony1->trigger();
    switches.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
  }
  std::printf("switch to the extended list (%zu words): median %.1f ms\n", window.WordList()->Count(),
              Median(switches));

  struct Case {
    const char* label;
    TIEButton* button;
    const char* input;
  };
  const Case cases[] = {{"pattern k?t", ui.btnSzukaj, "k?t"}, {"root a", ui.btnRdzen, "a"}};
  for (const Case& c : cases) {
    std::vector<double> window_ms, engine_ms;
    long found = 0;
    for (int round = 0; round < 5; ++round) {
      ui.edText->setText(QString::fromUtf8(c.input));
      auto start = std::chrono::steady_clock::now();
      QTest::mouseClick(c.button, Qt::LeftButton);
      window_ms.push_back(Milliseconds(std::chrono::steady_clock::now() - start));

      CountingView view;
      start = std::chrono::steady_clock::now();
      if (c.button == ui.btnSzukaj)
        literak::RunPatternSearch(c.input, *window.WordList(), view);
      else
        literak::RunButtonSearch(c.button->objectName().toStdString(), c.input, *window.WordList(), view);
      engine_ms.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
      found = view.found;
    }
    const double w = Median(window_ms), e = Median(engine_ms);
    std::printf("%-12s %8ld found: window %7.1f ms, counting view %7.1f ms, ratio %.2f; panel 0 \"%s\"\n",
                c.label, found, w, e, w / e, window.StatusText(0).toUtf8().constData());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory: %.0f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
