#include "field/speakers.h"

#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

// The commander (army slot 1) of `side` speaks, from that side of the window.
void Speaks(int side) {
  F.HanashiteKun = u8(side);
  F.SelBu = u8(F.ButaiBu[1][side]);
}

void Acts(int side, int other) {
  F.KoudouKun = u8(side);
  F.AiteKun = u8(other);
  Speaks(side);
}

int PlayersOpponent() { return F.MyKun == F.KouKun ? F.ShuKun : F.KouKun; }

// The loser's and the winner's words for a war result, as offsets from their modes' bases;
// 0 = no words.
struct Words {
  int loser, winner;
};

Words WordsFor(int code) {
  switch (code) {
    case 2: case 32: return {1, 1};    // the defender's army beaten in the field
    case 7: case 37: return {2, 2};    // the defender leaves the field
    case 12: case 22: return {3, 3};   // the attacker's army beaten in the field
    case 17: case 27: return {4, 4};   // the attacker leaves the field
    case 62: case 72: return {5, 5};   // the field battle's days ran out
    case 40: case 50: return {6, 6};   // a lord's last city taken
    case 41: case 51: return {7, 7};   // his capital taken
    case 42: case 52: return {8, 8};   // another of his cities taken
    case 11: case 13: case 16: case 18:
    case 21: case 23: case 26: case 28: return {9, 9};  // the siege beaten off or given up
    case 61: case 71: return {10, 10};                  // the siege's days ran out
    case 81: case 84: return {0, 11};  // the defender's army wiped out by a plan
    case 82: case 83: return {14, 12};  // the attacker's army wiped out by a plan
    default: return {0, 0};
  }
}

int Mode(int base, int offset) { return offset ? base + offset : 0; }

}  // namespace

void SerifuHensuu() {
  const int phase = F.YasenPhase;
  const bool daySlot = phase >= 100 && phase <= 950 && phase % 50 == 0;
  if (phase == 1) {
    Speaks(F.KouKun);
  } else if (phase == 11) {
    Speaks(F.ShuKun);
  } else if ((daySlot && phase % 100 == 0) || phase == 1100) {
    // The defender acts first in each time of day. The dawn speech is the defender's too: the
    // day begins again with his slot, whether the clock has already turned to it or not.
    Acts(F.ShuKun, F.KouKun);
  } else if (daySlot) {
    Acts(F.KouKun, F.ShuKun);
  } else if (phase == 1000) {
    Speaks(F.MyKun);
  } else if (phase == 1050) {
    Acts(F.MyKun, PlayersOpponent());
  }
}

int MakeSerifu() {
  int offset = WordsFor(F.SenKekka).loser;
  // A lord whose army a plan has just wiped out has other words for his lost city, and none
  // for his last.
  if (F.KeiryakuZenmetsu) {
    if (offset == 6) offset = 0;
    if (offset == 7) offset = 11;
    if (offset == 8) offset = 12;
  }
  return Mode(kModeLoserLineBase, offset);
}

int KachiSerifu() { return Mode(kModeWinnerLineBase, WordsFor(F.SenKekka).winner); }

}  // namespace velmora
