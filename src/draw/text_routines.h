// The text routines: shadows, outlines and right alignment, all made of MojiByouga calls, and the
// small conversions the screens share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace velmora {

using plat::Pixel;
using plat::Surface;

// Bold diagonal look: the value twice, at (X-1, Y-1) and (X+1, Y+1).
void MojiByougaFutoi(Surface& Target, int X, int Y, int Size, bool Bold, Pixel Color,
                     std::string_view Value);
void MojiByougaFutoi(Surface& Target, int X, int Y, int Size, bool Bold, Pixel Color,
                     std::int64_t Value);
// Text ending at X.
void MojiMigiyose(Surface& Target, int X, int Y, int Size, bool Bold, Pixel Color,
                  std::string_view Value);
void MojiMigiyoseFutoi(Surface& Target, int X, int Y, int Size, bool Bold, Pixel Color,
                       std::string_view Value);
// A number ending at X.
void SuujiMigiyose(Surface& Target, int X, int Y, int Size, bool Bold, Pixel Color,
                   std::int64_t Value);
void SuujiMigiyoseFutoi(Surface& Target, int X, int Y, int Size, bool Bold, Pixel Color,
                        std::int64_t Value);
// How far right alignment moves a text of L characters: L x round(Size x 2 / 3).
int MigiyoseShift(int Size, int L);
// How far right alignment moves a number: its digit count (1..8) x trunc(Size / 3).
int SuujiMigiyoseShift(int Size, std::int64_t Value);

void MojiKage(Surface& Target, int X, int Y, std::string_view Value);
void MojiKage(Surface& Target, int X, int Y, std::int64_t Value);
void MojiKageHoso(Surface& Target, int X, int Y, std::string_view Value);
void MojiKageHoso(Surface& Target, int X, int Y, std::int64_t Value);
void MojiKageIro(Surface& Target, int X, int Y, int Kind, std::string_view Value);
void MojiFuchi(Surface& Target, int Size, int X, int Y, std::string_view Value);
void MojiFuchi(Surface& Target, int Size, int X, int Y, std::int64_t Value);
void MojiFuchiKuro(Surface& Target, int Size, int X, int Y, std::string_view Value);
void MojiFuchiHai(Surface& Target, int Size, int X, int Y, std::string_view Value);

// The horizontal correction that centres a line of speech.
int xAlign(std::string_view Moji);
// A coordinate conversion of the battle screens.
int xHenkan(int XX);
// Ability grade letters: 1 "E" .. 6 "S", anything else the empty text; and back.
std::string HyoukaMoji(int N);
int HyoukaSuuji(std::string_view Text);

}  // namespace velmora
