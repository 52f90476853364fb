// SearchView: what a search run needs of the window. Every text is
// Windows-1250. All calls happen on the one GUI thread and return when done.
#pragma once

#include <string_view>

namespace literak {

class SearchView {
 public:
  virtual ~SearchView() = default;
  // Replaces the text of status panel 0 or 1; an empty text blanks it.
  virtual void SetStatusText(int panel, std::string_view text) = 0;
  virtual void ClearResults() = 0;
  // Adds one word at the end of the results; the view copies what it keeps.
  virtual void AppendResult(std::string_view word) = 0;
  virtual void ProcessPendingEvents() = 0;
  // The five search buttons, "Koniec", and the "Słownik" and "Eksport" menus.
  virtual void DisableCommands() = 0;
  virtual void EnableCommands() = 0;
  // A modal warning box with one button "OK".
  virtual void ShowWarning(std::string_view text) = 0;
  // A modal box captioned with the application title, no icon, one "OK".
  virtual void ShowPlainMessage(std::string_view text) = 0;
};

}  // namespace literak
