// The strategist's words on the speech window: under them the caption of the plan they concern,
// and over a proposal the turns it needs, on the side of the plate away from his face.
#include <string>
#include <vector>

#include "battle/speech.h"
#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "field/plans.h"
#include "scenes/speech_lines.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr int kRowX = 140, kDefenderRowX = 28;
constexpr int kRowY[] = {60, 76, 92};
constexpr int kCaptionY = 114;
constexpr plat::Pixel kShadow = plat::Rgb(127, 168, 175);

std::string Caption() {
  const int a = F.KoudouKun;
  const int plan = a >= 1 && a <= kKunLast ? F.Keiryaku[a] : 0;
  // Taking the castle is no ruse for its own lord: his plan cuts the enemy's supplies instead.
  if (a == F.ShuKun && plan == kPlanSeizeCity) return "計略：絶補給路";
  return "計略：" + (plan >= 0 && plan <= 19 ? F.KeiryakuName[plan] : std::string());
}

// A proposal tells the player how many turns the plan will take; the bar stands over the half of
// the window away from his face.
void TurnsNeeded() {
  const bool playerAttacks = F.MyKun == F.KouKun;
  const int x = playerAttacks ? 148 : 36;
  plat::FillBox(U.ChipT, x, 30, x + 136, 37, kBlack);
  const int turns = F.MyKun >= 1 && F.MyKun <= kKunLast ? F.KeiryakuJunbi[F.MyKun] : 0;
  MojiFuchi(U.ChipT, kSpeechTextSize, x + 16, 25, "所要ターン数：" + std::to_string(turns));
}

}  // namespace

void GunsiSerifu() {
  const int mode = F.GameMode;
  const std::vector<std::string> lines = SpeakersLines();
  TraceSpeech(lines);
  int x = F.HanashiteKun == F.ShuKun ? kDefenderRowX : kRowX;
  // The victim's answer is his own, not the plan's.
  const bool victim = mode > kModePlanVictim && mode < kModePlanVictim + 20;
  if (!victim) MojiFuchi(U.ChipT, kSpeechTextSize, x, kCaptionY, Caption());
  if (mode > kModePlanProposed && mode < kModePlanVictim) TurnsNeeded();
  if (!lines.empty()) x -= StrategistRowShift(lines[0]);
  for (std::size_t i = 0; i < lines.size() && i < std::size(kRowY); ++i) {
    MojiByouga(U.ChipT, x, kRowY[i] + 1, kSpeechTextSize, false, kShadow, lines[i]);
    MojiByouga(U.ChipT, x, kRowY[i], kSpeechTextSize, false, kWhite, lines[i]);
  }
}

}  // namespace velmora
