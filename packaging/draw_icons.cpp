// Writes the programs' icons for the hicolor theme at every size of
// kIconSizes, as PNG files under OUTPUT_DIR/hicolor/NxN/apps/:
//   packaging_draw_icons GLOBE_ICO OUTPUT_DIR
// The files are kept with the sources; packaging/draw-icons runs this after a
// change to either picture.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <iostream>

#include "ProgramIcon.h"
#include "icon_art.h"

namespace {

bool Write(const QImage& image, const QString& path) {
  if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
    std::cerr << "cannot write " << path.toStdString() << '\n';
    return false;
  }
  std::cout << path.toStdString() << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // QPainter (the chequerboard) wants a GUI application for its fonts.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::cerr << "usage: packaging_draw_icons GLOBE_ICO OUTPUT_DIR\n";
    return 2;
  }
  const QImage globe(QString::fromLocal8Bit(argv[1]));
  if (globe.isNull()) {
    std::cerr << "cannot read " << argv[1] << '\n';
    return 1;
  }
  const QString output = QString::fromLocal8Bit(argv[2]);
  for (int size : kIconSizes) {
    const QString apps = QStringLiteral("%1/hicolor/%2x%2/apps/").arg(output).arg(size);
    if (!Write(ChequerboardImage(size), apps + QStringLiteral("org.example.literak.Literak.png")) ||
        !Write(PixelArtAtSize(globe, size),
               apps + QStringLiteral("org.example.literak.Termilo.png")))
      return 1;
  }
  return 0;
}
