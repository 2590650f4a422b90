// A computer lord at the start of his turn, with the player's lord beside him, for the tests of
// what his turn puts before the player. The scenes pass inside one tick, so each can be kept
// beside the built game for a look.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/drawing.h"
#include "engine/machine.h"
#include "game_fixture.h"
#include "map/main_map.h"
#include "platform/image_io.h"
#include "scenes/turn_banners.h"
#include "screen_recorder.h"
#include "screens/screen.h"
#include "shell/program.h"
#include "state/form1.h"
#include "state/modes.h"

namespace rival_turn {

using velmora::F;
using velmora::U;

inline constexpr int kMyCity = 5;

struct RivalTurn : RecordedScenes {
  int rival = 0, rivalCity = 0;  // the lord at work, with his one city
  int other = 0;                 // another rival, for an alliance between the two

  void SetUp() override {
    RecordedScenes::SetUp();
    std::string error;
    ASSERT_TRUE(velmora::Form_Load(error)) << error;
    velmora::MainGamen();
    F.MyKun = F.ToshiKun[kMyCity];
    rival = other = 0;
    for (int k = 1; k <= velmora::kKunLast; ++k) {
      if (k == F.MyKun || F.KunSeizon[k] == 0 || F.KunBushoSuu[k] < 2) continue;
      if (rival == 0 && F.KunToshiSuu[k] == 1) rival = k;
      else if (other == 0 && F.KunToshiSuu[k] >= 1) other = k;
    }
    ASSERT_NE(rival, 0);
    ASSERT_NE(other, 0);
    rivalCity = F.KunHonkyo[rival];
    // Nobody lies within reach of his city until a case says who does.
    for (int a = 1; a <= velmora::kToshiLast; ++a)
      for (int c = 1; c <= velmora::kToshiLast; ++c) F.ToshiKyori[a][c] = 30;
    F.NowKun = velmora::i16(rival);
    F.KunKane[rival] = 20000;
    F.KunMokuhyou[rival] = 0;
    F.KunMokuhyouKotei[rival] = 0;
    F.KunGekibun[rival] = 0;
    F.SingenSuu = 0;
    F.SingenNo = 0;
    F.NaiseiWait = 1000;
    F.GameMode = velmora::kModeComputerTurns;
    F.WindowState = velmora::kWindowComputerTurns;
    velmora::ResetDisplay();
    velmora::MasuTensou(1, 0, 0, 0, 48, 36);
    velmora::RivalTurnWindow();
  }

  // His die always picks this step.
  void Picks(int step) {
    for (int r = 1; r <= 15; ++r) F.SeikakuSenryaku[r][F.KunSeikaku[rival]] = velmora::i16(step);
  }
  int Interval(velmora::Timer t) { return timers.interval(t); }
  void Click(int button) {
    F.SelCom = std::uint8_t(button);
    velmora::ClickHandler h = velmora::ClickHandlerFor(F.WindowState + button, F.GameMode);
    ASSERT_NE(h, nullptr) << "button " << button << " in mode " << F.GameMode;
    h();
  }
  // Whether `wanted` stand in this order among the events (others may come between).
  static bool InOrder(const std::vector<std::string>& events, std::vector<std::string> wanted) {
    auto at = events.begin();
    for (const std::string& w : wanted) {
      at = std::find(at, events.end(), w);
      if (at == events.end()) return false;
      ++at;
    }
    return true;
  }
};

}  // namespace rival_turn

using rival_turn::kMyCity;
using rival_turn::RivalTurn;
