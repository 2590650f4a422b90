// The game's colours: lacquer, parchment, gold and ink, and the fifteen lords' colours that
// their flags, markers and portrait backgrounds share.
#pragma once

#include "draw.h"

namespace assetgen {

constexpr Pixel kLacquerRed = plat::Rgb(0x8C, 0x2A, 0x1E);
constexpr Pixel kLacquerBlack = plat::Rgb(0x1C, 0x14, 0x10);
constexpr Pixel kGold = plat::Rgb(0xC9, 0xA2, 0x4A);
constexpr Pixel kGoldLight = plat::Rgb(0xEE, 0xD2, 0x8A);
constexpr Pixel kGoldDark = plat::Rgb(0x7A, 0x5C, 0x22);
constexpr Pixel kParchment = plat::Rgb(0xE9, 0xD8, 0xB0);
constexpr Pixel kParchmentDark = plat::Rgb(0xD8, 0xC0, 0x8C);
constexpr Pixel kInk = plat::Rgb(0x2B, 0x21, 0x18);
constexpr Pixel kJade = plat::Rgb(0x4E, 0x7F, 0x6A);
constexpr Pixel kIndigo = plat::Rgb(0x2E, 0x35, 0x66);
constexpr Pixel kSeaDeep = plat::Rgb(0x2C, 0x4E, 0x78);
constexpr Pixel kSea = plat::Rgb(0x45, 0x6F, 0x98);
constexpr Pixel kShelf = plat::Rgb(0x78, 0x9E, 0xB4);
constexpr Pixel kRiver = plat::Rgb(0x4A, 0x78, 0xA0);
constexpr Pixel kLand = plat::Rgb(0xB8, 0xB4, 0x7C);
constexpr Pixel kRoad = plat::Rgb(0xA8, 0x70, 0x30);

struct LordColours {
  Pixel base;
  Pixel light;
  Pixel dark;
};

// Lord k = 1..15 (index 0 is a neutral grey for "no lord").
LordColours LordColour(int lord);

}  // namespace assetgen
