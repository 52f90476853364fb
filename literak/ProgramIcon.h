// Literak's icon: a 4 x 4 chequerboard of black and white squares, the
// top-left one white, drawn at any size.
#pragma once

#include <QIcon>
#include <QImage>

QImage ChequerboardImage(int size);
QIcon ProgramIcon();
