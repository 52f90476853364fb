// The window's searches, one row each: the button, the "Szukaj" menu item
// with its shortcut, the kind of search it starts and the tip that says
// what it finds. The window makes its buttons and items from this table, so
// a new search is one more row.
#pragma once

#include <span>
#include <string_view>

struct SearchCommand {
  std::string_view button;   // the button's component name
  std::string_view item;     // the menu item's component name
  std::string_view kind;     // the kind's name in the engine's table
  std::string_view caption;  // the button's caption, Windows-1250
  std::string_view text;     // the menu item's text with its access key, Windows-1250
  int digit;                 // the item's shortcut is Ctrl+digit
  std::string_view tip;      // one line with an example, Windows-1250
};

// In the order of the buttons and the menu.
std::span<const SearchCommand> SearchCommands();

// The row of the button called `component_name`; nullptr for any other name.
const SearchCommand* SearchCommandOfButton(std::string_view component_name);
