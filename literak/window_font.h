// The face of Literak's windows: the 8-point sans serif they were drawn
// with, 11 pixels high at 96 dots per inch. Liberation Sans (metric twin of
// Arial) stands in for MS Sans Serif, which Linux does not have.
#pragma once

#include <QFont>

inline QFont WindowFont(bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}
