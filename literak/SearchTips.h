// What each search button finds, in one line with a short example: the
// button's tooltip and its menu item's status tip. Windows-1250.
#pragma once

#include <string_view>

// The tip for the button called `component_name`; empty for any other name.
std::string_view SearchTip(std::string_view component_name);
