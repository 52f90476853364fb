// Pictures as text: one character per pixel, one line per row, so that tests
// state expected pixels as small drawings and failures print readable diffs.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <initializer_list>
#include <map>
#include <string>

namespace controls_test {

// The pixels of `area` (the whole image when empty) through `legend`; a
// colour missing from the legend shows as '?'. Alpha is ignored.
std::string PixelMap(const QImage& image, const std::map<QRgb, char>& legend, QRect area = {});

// Rows joined into the form PixelMap returns.
std::string Rows(std::initializer_list<const char*> rows);

}  // namespace controls_test
