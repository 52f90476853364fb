/*
 * Moves the window's settings between a WindowSettings value and an INI file in the user's scope.
 * Loading starts from the struct's defaults and checks the list, order and lengths before taking
 * them; saving writes the whole set. The two functions share their key names and stored words, so
 * a change to one needs the same change in the other.
 */
#include "WindowSettings.h"

#include <QRegularExpression>
#include <QSettings>
#include <array>
#include <utility>

namespace {

QSettings File() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("literak"),
                   QStringLiteral("literak"));
}

// The file holds these words rather than enum numbers, so reordering SortOrder does not change
// what a saved file means.
constexpr std::array<std::pair<const char*, literak::SortOrder>, 4> kOrders = {{
    {"list", literak::SortOrder::List},
    {"points", literak::SortOrder::Points},
    {"length", literak::SortOrder::Length},
    {"common", literak::SortOrder::Common},
}};

// A length as the fields take it: 1 to 99, or empty.
QString Length(const QVariant& value) {
  const QString text = value.toString();
  static const QRegularExpression kLength(QStringLiteral("^([1-9][0-9]?)?$"));
  // The whole text must match: "7" and "15" pass, while "0", "07", "100" and "abc" become empty. A
  // missing key reads as empty text, which matches too.
  return kLength.match(text).hasMatch() ? text : QString();
}

}  // namespace

WindowSettings LoadWindowSettings() {
  WindowSettings settings;
  QSettings file = File();
  if (file.value("list").toString() == QLatin1String("extended"))
    settings.dictionary = literak::DictionaryKind::Extended;
  const QString order = file.value("order").toString();
  // A word outside the table leaves the order unset.
  for (const auto& [name, value] : kOrders)
    if (order == QLatin1String(name)) settings.order = value;
  settings.length_from = Length(file.value("length/from"));
  settings.length_to = Length(file.value("length/to"));
  settings.with_notes = file.value("export/notes").toString() == QLatin1String("true");
  settings.export_path = file.value("export/path").toString();
  settings.export_filter = file.value("export/type").toString();
  settings.geometry = file.value("window/geometry").toByteArray();
  return settings;
}

void SaveWindowSettings(const WindowSettings& settings) {
  QSettings file = File();
  file.setValue("list", settings.dictionary == literak::DictionaryKind::Extended
                            ? QStringLiteral("extended")
                            : QStringLiteral("standard"));
  // This word is deliberately absent from kOrders: an unset order equals none of the table's
  // values, is saved as "default", and loads as unset again.
  QString order = QStringLiteral("default");
  for (const auto& [name, value] : kOrders)
    if (settings.order == value) order = QLatin1String(name);
  file.setValue("order", order);
  file.setValue("length/from", settings.length_from);
  file.setValue("length/to", settings.length_to);
  file.setValue("export/notes", settings.with_notes);
  file.setValue("export/path", settings.export_path);
  file.setValue("export/type", settings.export_filter);
  file.setValue("window/geometry", settings.geometry);
  file.sync();
}

QString WindowSettingsFile() { return File().fileName(); }
