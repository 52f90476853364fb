// Draws Termilo's two pictures and writes them as Windows icon files:
//   globe.ico  32 x 32, 16 colours (4 bits a pixel): the window's icon
//   apple.ico  32 x 32, 256 colours (8 bits a pixel): the picture in the window
// Both are the program's own drawings, made from simple shapes here, so that
// they can be drawn again exactly. Run it after a change and commit the files:
//   termilo_draw_pictures termilo/pictures
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 32;

struct Rgb {
  std::uint8_t r, g, b;
};

// A picture of palette indices; index -1 is transparent.
struct Picture {
  std::vector<Rgb> palette;
  std::array<std::array<int, kSize>, kSize> pixels{};  // [y][x], top row first
};

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8 & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, unsigned v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// One image in the classic icon format: a bitmap header, the palette, the
// colour rows and the transparency mask, both bottom row first.
std::vector<std::uint8_t> IconFile(const Picture& picture, unsigned bits) {
  const unsigned colours = 1u << bits;
  const unsigned row_bytes = (kSize * bits + 31) / 32 * 4;
  const unsigned mask_row_bytes = (kSize + 31) / 32 * 4;
  const unsigned image_bytes = 40 + colours * 4 + (row_bytes + mask_row_bytes) * kSize;

  std::vector<std::uint8_t> out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon
  Put16(out, 1);  // one image
  out.push_back(kSize);
  out.push_back(kSize);
  out.push_back(static_cast<std::uint8_t>(colours < 256 ? colours : 0));
  out.push_back(0);
  Put16(out, 1);     // planes
  Put16(out, bits);  // bits a pixel
  Put32(out, image_bytes);
  Put32(out, 6 + 16);  // where the image starts

  Put32(out, 40);
  Put32(out, kSize);
  Put32(out, kSize * 2);  // colour rows and mask rows
  Put16(out, 1);
  Put16(out, bits);
  Put32(out, 0);  // uncompressed
  Put32(out, (row_bytes + mask_row_bytes) * kSize);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  for (unsigned i = 0; i < colours; ++i) {
    const Rgb c = i < picture.palette.size() ? picture.palette[i] : Rgb{0, 0, 0};
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }
  for (int y = kSize - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(row_bytes, 0);
    for (int x = 0; x < kSize; ++x) {
      const unsigned index = static_cast<unsigned>(std::max(picture.pixels[y][x], 0));
      if (bits == 8) {
        row[x] = static_cast<std::uint8_t>(index);
      } else {
        row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = kSize - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(mask_row_bytes, 0);
    for (int x = 0; x < kSize; ++x)
      if (picture.pixels[y][x] < 0) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

// The light falls from the upper left, in front of the picture.
double Light(double nx, double ny, double nz) {
  const double lx = -0.45, ly = -0.55, lz = 0.70;
  const double length = std::sqrt(lx * lx + ly * ly + lz * lz);
  return std::max(0.0, (nx * lx + ny * ly + nz * lz) / length);
}

// The globe: sea and land on a sphere turned to show Europe and Africa, with
// a dark rim. Drawn in the sixteen colours of the standard VGA palette.
Picture Globe() {
  enum {
    kBlack = 0,
    kGreen = 2,
    kOlive = 3,
    kNavy = 4,
    kSilver = 7,
    kLime = 10,
    kBlue = 12,
    kAqua = 14,
    kWhite = 15
  };
  Picture picture;
  picture.palette = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                     {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                     {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                     {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  // Land as blobs on the sphere: latitude and longitude in degrees, radius.
  struct Blob {
    double lat, lon, radius;
  };
  const std::array<Blob, 9> land = {{{48, 10, 15},
                                     {58, 25, 12},
                                     {62, 60, 16},
                                     {45, 60, 14},
                                     {10, 18, 17},
                                     {-5, 25, 14},
                                     {-22, 26, 11},
                                     {25, 45, 10},
                                     {64, -40, 9}}};
  const double centre = 15.5, radius = 14.6;
  const double pi = std::acos(-1.0);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double dx = (x + 0.5 - 16) / radius, dy = (y + 0.5 - 16) / radius;
      const double d2 = dx * dx + dy * dy;
      const double edge = std::sqrt((x - centre) * (x - centre) + (y - centre) * (y - centre));
      if (edge > radius + 0.5) {
        picture.pixels[y][x] = -1;
        continue;
      }
      if (edge > radius - 0.7 || d2 >= 1.0) {
        picture.pixels[y][x] = kBlack;
        continue;
      }
      const double dz = std::sqrt(1.0 - d2);
      // The sphere is tipped 20 degrees toward the viewer at the top.
      const double tilt = 20 * pi / 180;
      const double wy = dy * std::cos(tilt) - dz * std::sin(tilt);
      const double wz = dy * std::sin(tilt) + dz * std::cos(tilt);
      const double lat = std::asin(std::clamp(-wy, -1.0, 1.0)) * 180 / pi;
      const double lon = std::atan2(dx, wz) * 180 / pi + 20;
      bool is_land = false;
      for (const Blob& blob : land) {
        const double dlat = lat - blob.lat;
        const double dlon = (lon - blob.lon) * std::cos(lat * pi / 180);
        if (dlat * dlat + dlon * dlon < blob.radius * blob.radius) is_land = true;
      }
      const double light = Light(dx, dy, dz);
      const bool polar = lat > 72;
      int colour;
      if (polar) {
        colour = light > 0.55 ? kWhite : kSilver;
      } else if (is_land) {
        colour = light > 0.8 ? kLime : light > 0.35 ? kGreen : kOlive;
      } else {
        colour = light > 0.97 ? kAqua : light > 0.4 ? kBlue : kNavy;
      }
      picture.pixels[y][x] = colour;
    }
  }
  return picture;
}

// The apple: a red body of two lobes with a dip at the top, shaded as a
// ball, with a shine, a brown stem and a green leaf. Its palette holds ramps
// of reds, greens and browns, 256 colours in all.
Picture Apple() {
  Picture picture;
  // 0: black; 1-128: dark red to bright red; 129-160: bright red to the
  // shine; 161-208: dark green to light green; 209-240: browns; rest grey.
  picture.palette.push_back({0, 0, 0});
  for (int i = 0; i < 128; ++i) {
    const double t = i / 127.0;
    picture.palette.push_back({static_cast<std::uint8_t>(70 + 185 * t),
                               static_cast<std::uint8_t>(8 + 40 * t),
                               static_cast<std::uint8_t>(10 + 30 * t)});
  }
  for (int i = 0; i < 32; ++i) {
    const double t = (i + 1) / 32.0;
    picture.palette.push_back(
        {255, static_cast<std::uint8_t>(48 + 200 * t), static_cast<std::uint8_t>(40 + 200 * t)});
  }
  for (int i = 0; i < 48; ++i) {
    const double t = i / 47.0;
    picture.palette.push_back({static_cast<std::uint8_t>(20 + 100 * t),
                               static_cast<std::uint8_t>(70 + 150 * t),
                               static_cast<std::uint8_t>(10 + 50 * t)});
  }
  for (int i = 0; i < 32; ++i) {
    const double t = i / 31.0;
    picture.palette.push_back({static_cast<std::uint8_t>(60 + 80 * t),
                               static_cast<std::uint8_t>(35 + 55 * t),
                               static_cast<std::uint8_t>(15 + 25 * t)});
  }
  while (picture.palette.size() < 256) {
    const auto grey = static_cast<std::uint8_t>((picture.palette.size() - 241) * 17);
    picture.palette.push_back({grey, grey, grey});
  }

  const double pi = std::acos(-1.0);
  const double cx = 16.0, cy = 18.5, radius = 12.8;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      picture.pixels[y][x] = -1;

      // The leaf: an ellipse leaning to the right above the body.
      const double lx = px - 22.0, ly = py - 5.0;
      const double angle = -0.55;
      const double u = lx * std::cos(angle) - ly * std::sin(angle);
      const double v = lx * std::sin(angle) + ly * std::cos(angle);
      if ((u * u) / (5.5 * 5.5) + (v * v) / (2.4 * 2.4) <= 1.0) {
        const double shade = std::clamp(0.75 - v * 0.18 - u * 0.04, 0.0, 1.0);
        picture.pixels[y][x] = 161 + static_cast<int>(shade * 47);
        if (std::abs(v) < 0.45 && std::abs(u) < 4.5) picture.pixels[y][x] = 161 + 10;  // the vein
      }
      // The stem: a short brown stroke, bent a little to the right.
      const double stem_x = 16.0 + (9.0 - py) * 0.25;
      if (py >= 2.0 && py <= 11.0 && std::abs(px - stem_x) <= 0.9)
        picture.pixels[y][x] =
            209 + static_cast<int>(std::clamp(1.0 - (px - stem_x), 0.0, 1.9) * 15);

      // The body: a round outline, a little narrower at the bottom, with a
      // dip at the top where the stem goes in; shaded as one ball.
      const double dx = px - cx, dy = py - cy;
      const double theta = std::atan2(dy, dx);
      const double from_top = std::remainder(theta + pi / 2, 2 * pi);
      double edge = radius * (1.0 - 0.30 * std::exp(-from_top * from_top / (0.36 * 0.36)));
      if (dy > 0) edge *= 1.0 - 0.10 * dy / std::hypot(dx, dy);
      const double s = std::hypot(dx, dy) / edge;
      if (s > 1.0) continue;
      const double nx = s * std::cos(theta), ny = s * std::sin(theta);
      const double nz = std::sqrt(std::max(0.0, 1.0 - s * s));
      const double light = Light(nx, ny, nz);
      const double shine = std::pow(light, 14.0);
      if (shine > 0.4) {
        picture.pixels[y][x] = 129 + std::min(31, static_cast<int>((shine - 0.4) / 0.6 * 32));
      } else {
        const double shade = std::clamp(0.15 + 0.95 * light, 0.0, 1.0);
        picture.pixels[y][x] = 1 + std::min(127, static_cast<int>(shade * 127));
      }
      // A dark rim keeps the outline clear on any background.
      if (s > 0.93) picture.pixels[y][x] = 1 + 12;
    }
  }
  return picture;
}

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: termilo_draw_pictures FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  if (!Write(folder + "/globe.ico", IconFile(Globe(), 4)) ||
      !Write(folder + "/apple.ico", IconFile(Apple(), 8))) {
    std::cerr << "termilo_draw_pictures: cannot write into " << folder << "\n";
    return 1;
  }
  return 0;
}
