// A field battle of the real opening: the player's lord 1 against a neighbour who holds more
// than one city, both armies led by their first eight generals, driven tick by tick as the
// field timer drives it, with the player answering the day's question by a rule of the test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "campaign/real_opening.h"
#include "field/clock.h"
#include "field/day_commands.h"
#include "field/decisions.h"
#include "field/events.h"
#include "field/field_setup.h"
#include "field/steps.h"
#include "state/form1.h"

namespace field_test {

using namespace velmora;

// The player's answers at the day's question.
enum class Answer { KeepOrElseNewTactic, Retreat };

struct FieldBattle : ::testing::Test {
  int me = 1, rival = 0;
  int nights = 0;
  Answer answer = Answer::KeepOrElseNewTactic;
  // The day slots in the order they were played, and the steps each tick stopped at.
  std::vector<int> slots, shown;

  // The player attacks (or defends) the rival's capital; the war began on day `day`.
  void Start(bool playerAttacks, int day = 1) {
    StartRealGame(7);
    for (int k = 2; k <= kKunLast && rival == 0; ++k)
      if (F.KunSeizon[k] == 1 && F.KunToshiSuu[k] > 1 && F.KunBushoSuu[k] >= 9) rival = k;
    ASSERT_NE(rival, 0);
    F.KouKun = u8(playerAttacks ? me : rival);
    F.ShuKun = u8(playerAttacks ? rival : me);
    F.TekiKun = u8(rival);
    F.SelTo = F.KunHonkyo[F.ShuKun];
    F.SenKeitai = 2;
    F.SenNichi = u8(day);
    F.NokoriNichi = i16(31 - day);
    for (int side : {me, rival}) {
      for (int s = 1; s <= 9; ++s) F.ButaiBu[s][side] = F.KunBusho[s][side];
      F.ShutsuHei[side] = 10000;
      F.Shiki[side] = 80;
      F.Kunren[side] = 60;
      F.Hirou[side] = 0;
      F.Yumiya[side] = 20;
      F.ButaiSuu[side] = 3;
    }
    ReWarHensuu();
  }

  // What the field timer's tick does to the battle's state (the screen aside): the opening
  // speeches, a day slot's steps with the acting side set first, nightfall, the night, dawn.
  void Tick() {
    switch (F.YasenPhase) {
      case 1: F.YasenPhase = 11; return;
      case 11: F.YasenPhase = 13; return;
      case 13:
        F.YasenStep = 0;
        F.YasenPhase = 100;
        return;
      case 1000:
        AsaYoruHensuu(1);
        F.YasenPhase = 1050;
        ++nights;
        return;
      case 1050:
        NextYoruYS();
        if (F.YasenStep == 1) NightAnswer();
        return;
      case 1100: AsaYoruHensuu(0); return;
      default: break;
    }
    // The defender acts in 100, 200, ..., 900 and the attacker in 150, 250, ..., 950.
    const bool defenders = F.YasenPhase / 50 % 2 == 0;
    F.KoudouKun = defenders ? F.ShuKun : F.KouKun;
    F.AiteKun = defenders ? F.KouKun : F.ShuKun;
    if (F.YasenStep == 0) slots.push_back(F.YasenPhase);
    NextYS();
    shown.push_back(F.YasenStep);
    if (F.YasenStep == 11) Answers();
    if (F.YasenStep == 2) F.KoujouCom = 12;  // a plan proposed is turned down
  }

  // The player's click at the day's question, as the command does it.
  void Answers() {
    YComFuka();
    if (answer == Answer::Retreat) {
      F.KoujouCom = 1;
    } else if (F.YComFlg[2][1] != 12) {
      F.KoujouCom = 2;
    } else {
      F.KoujouCom = 3;
      F.Meirei[me] = i16(KougekiAlgo());
      F.KeiryakuJunbi[me] = 0;
    }
  }

  // The player's click at the night's question: he stays and the commanders choose the plans
  // (206), or he slips away (204).
  bool retreatAtNight = false;
  void NightAnswer() {
    if (retreatAtNight) {
      F.KoujouCom = 4;
    } else {
      F.KoujouCom = 5;
      YoruKougekiHouhou();
    }
  }

  // Ticks until the battle waits for its last click; false if it never comes.
  bool PlayToTheEnd(int maxTicks = 20000) {
    for (int t = 0; t < maxTicks; ++t) {
      if (F.YasenStep == 226) return true;
      Tick();
    }
    return false;
  }
};

}  // namespace field_test
