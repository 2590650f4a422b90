/*
 * Puts the game in its title-screen state before a new game. It seeds the random numbers, resets
 * the date, turn count, lords' policies, alliances, distances and flags, and reads the message
 * speeds. ShokiTables then fills the fixed tables.
 */
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/launch.h"
#include "state/modes.h"
#include "state/new_game.h"
#include "state/scenario_load.h"

namespace velmora {

void ShokiHensuu() {
  // Every new game plays differently.
  Rng().Seed(NextGameSeed());
  F.SaveSlot = 3;
  F.ShinarioNo = 10;
  MsgSpeedYomikomi();

  F.Gyakuzoku = 0;
  F.GekibunNen = 0;
  F.MyKun = 0;
  F.NowKun = 0;
  F.Nen = 1;
  F.Tsuki = 4;
  F.WindowState = kWindowTitle;
  F.GameMode = kModeTitle;
  F.TurnSuu = 15;

  for (int k = 1; k <= kKunLast; ++k) {
    for (int p = 1; p <= 4; ++p) F.KunNaisei[p][k] = 0;
    for (int j = 1; j <= kKunLast; ++j) {
      F.Doumei[k][j] = 0;
      F.DoumeiKikan[k][j] = 0;
    }
  }
  for (int c = 1; c <= kToshiLast; ++c) ResetKyori(c);
  for (int c = 1; c <= 6; ++c) F.ComOK[c] = 1;
  for (int c = 1; c <= kToshiLast; ++c) F.ToshiJouhouFlg[c] = 1;
  F.HoryoShoguuMi = -1;

  ShokiTables();
}

}  // namespace velmora
