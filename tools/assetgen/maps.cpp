// Chip3, the 528 x 544 campaign map, and ChipW, the same land simplified at 1/2.3 for the
// small city view. The land is painted from the authored geography: sea with a lighter shelf,
// parchment-green land, ink ridges in the west and south-west, forests in the south, the two
// rivers, and a dotted road between every pair of neighbouring cities. Around each marker the
// land is left calm for the city's name and figures.
#include <algorithm>
#include <cmath>

#include "assets.h"
#include "geography.h"
#include "palette.h"
#include "rng.h"

namespace assetgen {
namespace {

std::vector<bool> SeaMask(int w, int h, double scale) {
  Surface mask(w, h);
  mask.Fill(kBlack);
  std::vector<Point> sea;
  for (const Point& p : SeaPolygon()) sea.push_back({p.x / scale, p.y / scale});
  FillPolygon(mask, sea, kWhite);
  std::vector<bool> out(std::size_t(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out[std::size_t(y * w + x)] = mask.at(x, y) == kWhite;
  return out;
}

// City-block distance from each pixel to the nearest pixel of the other kind (sea or land).
std::vector<int> CoastDistance(const std::vector<bool>& sea, int w, int h) {
  const int far = 1 << 20;
  std::vector<int> d(sea.size(), far);
  auto idx = [w](int x, int y) { return std::size_t(y * w + x); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool s = sea[idx(x, y)];
      if ((x > 0 && sea[idx(x - 1, y)] != s) || (y > 0 && sea[idx(x, y - 1)] != s) ||
          (x + 1 < w && sea[idx(x + 1, y)] != s) || (y + 1 < h && sea[idx(x, y + 1)] != s))
        d[idx(x, y)] = 0;
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (x > 0) d[idx(x, y)] = std::min(d[idx(x, y)], d[idx(x - 1, y)] + 1);
      if (y > 0) d[idx(x, y)] = std::min(d[idx(x, y)], d[idx(x, y - 1)] + 1);
    }
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      if (x + 1 < w) d[idx(x, y)] = std::min(d[idx(x, y)], d[idx(x + 1, y)] + 1);
      if (y + 1 < h) d[idx(x, y)] = std::min(d[idx(x, y)], d[idx(x, y + 1)] + 1);
    }
  return d;
}

double NearestCity(double x, double y) {
  double best = 1e9;
  for (int c = 1; c <= kCityCount; ++c) {
    const Point p = CityCentre(c);
    best = std::min(best, std::hypot(x - p.x, y - p.y));
  }
  return best;
}

double NearestRoad(double x, double y) {
  double best = 1e9;
  for (const auto& [a, b] : Roads()) best = std::min(best, DistanceToPolyline({CityCentre(a), CityCentre(b)}, x, y));
  return best;
}

double NearestRiver(double x, double y) {
  return std::min(DistanceToPolyline(YellowRiver(), x, y), DistanceToPolyline(Yangtze(), x, y));
}

// How mountainous or wooded a place is, 0..1, from broad authored ranges plus noise: the
// western highlands, the Qinling between Chang'an and Hanzhong, the Taihang west of Ye, and the
// hills ringing the Sichuan basin.
double Gauss(double x, double y, double cx, double cy, double sx, double sy) {
  return std::exp(-std::pow((x - cx) / sx, 2) - std::pow((y - cy) / sy, 2));
}

double Mountains(double x, double y) {
  const double west = std::clamp((150.0 - x) / 110.0, 0.0, 1.0);
  const double qinling = Gauss(x, y, 140, 305, 90, 16);
  const double taihang = Gauss(x, y, 240, 130, 22, 70);
  const double sichuan = Gauss(x, y, 110, 470, 60, 50) * (1.0 - Gauss(x, y, 50, 470, 40, 40));
  const double ranges = std::max({west, qinling, taihang * 0.9, sichuan});
  return ranges * (0.35 + 0.9 * PeriodicNoise(x / 20.0, y / 20.0, 64, 7));
}

double Forests(double x, double y) {
  const double south = std::clamp((y - 400.0) / 60.0, 0.0, 1.0) * std::clamp((x - 200.0) / 60.0, 0.0, 1.0);
  const double east = std::clamp((y - 360.0) / 60.0, 0.0, 1.0) * std::clamp((x - 380.0) / 40.0, 0.0, 1.0);
  return std::max(south, east) * (0.5 + 0.7 * PeriodicNoise(x / 18.0, y / 18.0, 64, 9));
}

void Ridge(Surface& s, double x, double y, double size) {
  const Pixel light = plat::Rgb(196, 178, 128), dark = plat::Rgb(120, 100, 66);
  FillPolygon(s, {{x - size, y}, {x, y - size * 0.8}, {x, y}}, light);
  FillPolygon(s, {{x, y - size * 0.8}, {x + size, y}, {x, y}}, dark);
  ThickLine(s, x - size, y, x, y - size * 0.8, 1, kInk);
  ThickLine(s, x, y - size * 0.8, x + size * 0.9, y, 1, Mix(kInk, dark, 0.4));
}

void Tree(Surface& s, double x, double y) {
  FillEllipse(s, x, y, 2.6, 2.6, plat::Rgb(36, 76, 42));
  FillEllipse(s, x - 0.6, y - 0.6, 1.3, 1.3, plat::Rgb(74, 118, 62));
}

void River(Surface& s, const std::vector<Point>& line, double scale, double width, Pixel colour) {
  for (std::size_t i = 0; i + 1 < line.size(); ++i)
    ThickLine(s, line[i].x / scale, line[i].y / scale, line[i + 1].x / scale, line[i + 1].y / scale,
              width + 2 * double(i) / double(line.size()), colour);
}

void DottedRoad(Surface& s, Point a, Point b) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  for (double t = 0; t < length; t += 1.0) {
    if (std::fmod(t, 6.0) >= 4.0) continue;
    const double x = a.x + (b.x - a.x) * t / length, y = a.y + (b.y - a.y) * t / length;
    FillRect(s, int(x), int(y), 2, 2, kRoad);
  }
}

Surface CampaignMap() {
  const int w = kMapWidth, h = kMapHeight;
  Surface s(w, h);
  const std::vector<bool> sea = SeaMask(w, h, 1.0);
  const std::vector<int> coast = CoastDistance(sea, w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t i = std::size_t(y * w + x);
      const double n = PeriodicNoise(x / 40.0, y / 40.0, 64, 3), fine = PeriodicNoise(x / 3.0, y / 3.0, 256, 4);
      Pixel c;
      if (sea[i]) {
        const double depth = std::min(1.0, coast[i] / 22.0);
        c = coast[i] < 3 ? kShelf : Mix(kSea, kSeaDeep, depth);
        c = Shade(c, 0.97 + 0.05 * fine);
        if ((y + x / 3) % 9 == 0 && coast[i] > 6 && fine > 0.6) c = Mix(c, kShelf, 0.5);  // swell
      } else {
        // Drier and yellower to the north-west, greener toward the south.
        const double south = std::clamp((y - 150.0) / 380.0, 0.0, 1.0);
        c = Mix(plat::Rgb(204, 188, 134), plat::Rgb(160, 170, 104), south);
        c = Mix(c, plat::Rgb(190, 186, 126), 0.5 * n);
        c = Mix(c, plat::Rgb(172, 150, 102), 0.6 * Mountains(x, y));
        c = Shade(c, 0.96 + 0.06 * fine);
        if (coast[i] < 2) c = plat::Rgb(214, 198, 150);  // beach
        if (coast[i] == 0) c = Mix(kInk, kSea, 0.4);
      }
      s.Set(x, y, c);
    }
  }
  // Ridges and trees on a jittered grid, kept off the rivers, roads, coast and city clearings.
  Rng rng(0xC3);
  for (int gy = 6; gy < h; gy += 11) {
    for (int gx = 6; gx < w; gx += 12) {
      const double x = gx + rng.Between(-3, 3), y = gy + rng.Between(-3, 3);
      const int ix = std::clamp(int(x), 0, w - 1), iy = std::clamp(int(y), 0, h - 1);
      if (sea[std::size_t(iy * w + ix)] || coast[std::size_t(iy * w + ix)] < 8) continue;
      if (NearestCity(x, y) < 36 || NearestRiver(x, y) < 9 || NearestRoad(x, y) < 7) continue;
      const double roll = rng.Unit();
      if (Mountains(x, y) > 0.6 + 0.3 * roll) {
        Ridge(s, x, y, 4 + 3.5 * Mountains(x, y) + 2 * rng.Unit());
      } else if (Forests(x, y) > 0.45 + 0.3 * roll) {
        for (int t = 0; t < 4; ++t) Tree(s, x + rng.Between(-5, 5), y + rng.Between(-4, 4));
      }
    }
  }
  River(s, YellowRiver(), 1.0, 2.5, plat::Rgb(96, 122, 136));
  River(s, Yangtze(), 1.0, 3.0, kRiver);
  for (const auto& [a, b] : Roads()) DottedRoad(s, CityCentre(a), CityCentre(b));
  plat::DrawBox(s, 0, 0, w - 1, h - 1, kInk);
  return s;
}

Surface SmallMap() {
  constexpr double kScale = 2.3;
  const int w = 225, h = 232;
  Surface s(w, h);
  const std::vector<bool> sea = SeaMask(w, h, kScale);
  const std::vector<int> coast = CoastDistance(sea, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t i = std::size_t(y * w + x);
      Pixel c = sea[i] ? (coast[i] < 2 ? kShelf : kSea) : plat::Rgb(206, 192, 140);
      if (coast[i] == 0 && !sea[i]) c = kInk;
      s.Set(x, y, c);
    }
  River(s, YellowRiver(), kScale, 1.2, plat::Rgb(96, 122, 136));
  River(s, Yangtze(), kScale, 1.4, kRiver);
  plat::DrawBox(s, 0, 0, w - 1, h - 1, kInk);
  return s;
}

}  // namespace

void AddMaps(AssetSet& out) {
  out.pictures["pic/chip3.bmp"] = CampaignMap();
  out.pictures["pic/chipw.bmp"] = SmallMap();
}

}  // namespace assetgen
