#include "battle/speech.h"

#include <string>
#include <vector>

#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "engine/trace_line.h"
#include "field/army.h"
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

std::string GeneralName(int bu) { return IsBusho(bu) ? F.BuName[bu] : std::string(); }
std::string SlotName(int slot, int side) { return GeneralName(SlotGeneral(slot, side)); }

// The enemy slot the strategist's plan aims at: the proposed plan's while he proposes it, else
// the adopted one's.
int PlanTargetSlot() {
  const int mode = F.GameMode;
  if (mode > kModePlanProposed && mode < kModePlanVictim) return F.SaiyouNerai;
  return IsKunshu(F.KoudouKun) ? F.NeraiIchi[F.KoudouKun] : 0;
}

std::vector<std::string> ChosenLines() {
  constexpr int kStrategistSlot = 4, kCastleLordSlot = 9;
  // An empty speaking slot speaks the occasion's line for nobody, where it has one.
  const int style = IsBusho(F.SelBu) ? F.BuKuchou[F.SelBu] : 0;
  const int side = F.HanashiteKun;
  return SpeechLines(
      F.GameMode, style,
      {{"lord", KunName(side)},
       {"foe", KunName(OtherSide(side))},
       {"city", IsToshi(F.SelTo) ? F.ToshiName[F.SelTo] : std::string()},
       {"terrain", IsKunshu(side) ? GroundName(side) : std::string()},
       {"castle", SlotName(kCastleLordSlot, F.ShuKun)},
       {"skilled", GeneralName(F.TokugiBu)},
       {"challenger", SlotName(F.IkkiIchi1, F.IkkiKun1)},
       {"challenged", SlotName(F.IkkiIchi2, F.IkkiKun2)},
       {"author", SlotName(kStrategistSlot, F.KoudouKun)},
       {"target", SlotName(PlanTargetSlot(), F.AiteKun)},
       {"player", KunName(F.MyKun)}});
}

}  // namespace

std::vector<std::string> SpeakersLines() { return ChosenLines(); }

void TraceSpeech(const std::vector<std::string>& lines) {
  TraceLine("speech", [&lines](plat::JsonWriter& w) {
    w.Field("mode", int(F.GameMode)).Field("speaker", int(F.SelBu)).Field("side",
                                                                          int(F.HanashiteKun));
    w.Key("lines").BeginArray();
    for (const std::string& l : lines) w.String(l);
    w.EndArray();
  });
}

void BushoSerifu() {
  // The orders window shows its pictures where the words would stand.
  if (F.GameMode == kModeBattleOrders) return;
  const std::vector<std::string> lines = ChosenLines();
  TraceSpeech(lines);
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
