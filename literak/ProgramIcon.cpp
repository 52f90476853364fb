/*
 * Draws the chequerboard separately for five pixel sizes and gathers the images into one icon.
 */
#include "ProgramIcon.h"

#include <QPainter>

QImage ChequerboardImage(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // Each square ends where the next begins, even when 4 does not divide the size: 18 gives the
  // edges 0, 4, 9, 13, 18.
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      if ((row + column) % 2 == 1)
        painter.fillRect(
            QRect(column * size / 4, row * size / 4, (column + 1) * size / 4 - column * size / 4,
                  (row + 1) * size / 4 - row * size / 4),
            Qt::black);
  return image;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(ChequerboardImage(size)));
  return icon;
}
