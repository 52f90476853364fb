// What the main window remembers between runs, in the user's settings file
// ($XDG_CONFIG_HOME/literak/literak.ini): the list chosen, the order, the
// length limits, "Z punktami", the export's folder and file type, and the
// window's size and place.
//
// The file is the user's and may be missing, hand-edited or damaged: what
// cannot be read is left at its default, never reported.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "dictionary.h"
#include "search_request.h"

struct WindowSettings {
  literak::DictionaryKind dictionary = literak::DictionaryKind::Standard;
  std::optional<literak::SortOrder> order;  // nothing: each kind's own
  QString length_from, length_to;           // as the fields hold them
  bool with_notes = false;
  QString export_path;    // the last file saved, for its folder and name
  QString export_filter;  // the save dialog's file type
  QByteArray geometry;    // QWidget::saveGeometry
};

// The file's settings, or the defaults for what it lacks.
WindowSettings LoadWindowSettings();
void SaveWindowSettings(const WindowSettings& settings);
// The settings file's path.
QString WindowSettingsFile();
