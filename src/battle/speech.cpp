#include "battle/speech.h"

#include <string>
#include <vector>

#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "scenes/speech_lines.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// The rows of the plate beside the face; the defender's face stands on the right, so his words
// stand on the left.
constexpr int kRowX = 140, kDefenderRowX = 28;
constexpr int kRowY[] = {64, 88, 112};
constexpr plat::Pixel kShadow = plat::Rgb(207, 136, 111);

int OtherSide(int side) { return side == F.KouKun ? F.ShuKun : F.KouKun; }

std::string GroundName(int side) {
  const int ground = F.Chikei[side];
  return ground >= 1 && ground <= 5 ? F.ChikeiName[ground] : std::string();
}

std::vector<std::string> ChosenLines() {
  // An empty speaking slot speaks the occasion's line for nobody, where it has one.
  const int style = IsBusho(F.SelBu) ? F.BuKuchou[F.SelBu] : 0;
  const int side = F.HanashiteKun;
  return SpeechLines(F.GameMode, style,
                     {{"lord", KunName(side)},
                      {"foe", KunName(OtherSide(side))},
                      {"city", IsToshi(F.SelTo) ? F.ToshiName[F.SelTo] : std::string()},
                      {"terrain", IsKunshu(side) ? GroundName(side) : std::string()}});
}

}  // namespace

void BushoSerifu() {
  // The orders window shows its pictures where the words would stand.
  if (F.GameMode == kModeBattleOrders) return;
  const std::vector<std::string> lines = ChosenLines();
  if (lines.empty()) return;
  int x = F.HanashiteKun == F.ShuKun ? kDefenderRowX : kRowX;
  // A long first line pulls every row a little to the left so that it ends inside the plate.
  if (M().text) x -= SpeechRowShift(SpeechLineWidth(*M().text, lines[0]));
  for (std::size_t i = 0; i < lines.size() && i < std::size(kRowY); ++i) {
    MojiByouga(U.ChipT, x, kRowY[i] + 1, kSpeechTextSize, false, kShadow, lines[i]);
    MojiByouga(U.ChipT, x, kRowY[i], kSpeechTextSize, false, kWhite, lines[i]);
  }
}

}  // namespace velmora
