/*
 * Builds newline-separated text from pixels looked up in a colour legend and from lists of literal
 * rows, so the two results compare as plain strings.
 */
#include "pixel_map.h"

namespace controls_test {

std::string PixelMap(const QImage& image, const std::map<QRgb, char>& legend, QRect area) {
  if (area.isEmpty()) area = image.rect();
  std::string map;
  for (int y = area.top(); y < area.top() + area.height(); ++y) {
    if (y != area.top()) map += '\n';
    for (int x = area.left(); x < area.left() + area.width(); ++x) {
      // Legend keys must have opaque alpha, because the lookup forces it.
      const auto found = legend.find(image.pixel(x, y) | 0xff000000u);
      map += found == legend.end() ? '?' : found->second;
    }
  }
  return map;
}

std::string Rows(std::initializer_list<const char*> rows) {
  std::string joined;
  for (const char* row : rows) {
    if (!joined.empty()) joined += '\n';
    joined += row;
  }
  return joined;
}

}  // namespace controls_test
