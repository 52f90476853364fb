// The programs' pictures at the icon theme's sizes. Literak's chequerboard is
// drawn at any size by the program itself (ChequerboardImage); Termilo's globe
// exists only as a 32 x 32 drawing, which PixelArtAtSize enlarges so that its
// pixels stay crisp squares.
#pragma once

#include <QImage>
#include <array>

// The sizes the hicolor icon theme looks up first, in pixels.
inline constexpr std::array<int, 7> kIconSizes = {16, 24, 32, 48, 64, 128, 256};

// The picture at size x size: repeated pixels (nearest neighbour) when size is
// a whole multiple of the picture's width; otherwise the picture is first
// enlarged that way to a common multiple of both, then averaged down, so that
// 24 and 48 do not get pixels of uneven width. Keeps transparency.
QImage PixelArtAtSize(const QImage& picture, int size);
