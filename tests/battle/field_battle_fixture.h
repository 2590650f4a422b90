// A field battle laid out on the real scenario for the screen's tests: two lords of the new game
// with their first four generals at the head of their armies, a few thousand troops each and the
// battle's meters filled in, with the picture sheets loaded as the game loads them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "draw/ui.h"
#include "map/main_map.h"
#include "platform/image_io.h"
#include "screen_recorder.h"
#include "shell/program.h"
#include "state/form1.h"

// A colour no picture uses: a box filled with it and drawn over shows what the drawing touched.
inline constexpr plat::Pixel kMarker = plat::Rgb(1, 2, 3);

// Whether any pixel of the w x h box at (x, y) differs from the marker colour.
inline bool Changed(const plat::Surface& s, int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (s.at(i, j) != kMarker) return true;
  return false;
}

struct FieldBattleScreen : RecordedScenes {
  int kou = 0, shu = 0;

  void SetUp() override {
    RecordedScenes::SetUp();
    std::string error;
    ASSERT_TRUE(velmora::Form_Load(error)) << error;
    velmora::MainGamen();  // the tile sheet with the lords' flags
    using velmora::F;
    for (int k = 1; k <= velmora::kKunLast && shu == 0; ++k) {
      if (F.KunBushoSuu[k] < 4) continue;
      (kou == 0 ? kou : shu) = k;
    }
    ASSERT_NE(shu, 0);
    F.MyKun = velmora::u8(kou);
    F.KouKun = velmora::u8(kou);
    F.ShuKun = velmora::u8(shu);
    F.SenKeitai = 2;
    F.YasenPhase = 100;
    F.NokoriNichi = 27;
    F.Hanare = 10;
    for (int lord : {kou, shu})
      for (int slot = 1; slot <= 4; ++slot) {
        const int bu = F.KunBusho[std::size_t(slot)][std::size_t(lord)];
        F.ButaiBu[std::size_t(slot)][std::size_t(lord)] = velmora::i16(bu);
        F.ButaiJoutai[std::size_t(bu)] = 1;
      }
    Troops(kou, 12300, 4000);
    Troops(shu, 25000, 2600);
    F.Chikei[kou] = 1;
    F.Chikei[shu] = 2;
    F.ShikiMeter[kou] = 5;
    F.ShikiMeter[shu] = 3;
    F.Jin[kou] = F.JinMax[kou] = 4;
    F.Jin[shu] = F.JinMax[shu] = 6;
    F.HirouMeter[kou] = 2;
    F.HirouMeter[shu] = 1;
    F.Yumiya[kou] = 50;
    F.Yumiya[shu] = 99;
  }

  // The side's army, its troops laid out as figures, and the soldiers of its front line.
  void Troops(int lord, int troops, int front) {
    using velmora::F;
    F.ShutsuHei[std::size_t(lord)] = troops;
    F.HyoujiHei[lord == kou ? 1 : 2] = troops;
    F.GamenHei[std::size_t(lord)] = velmora::i16(front);
  }

};
