// The duel's steps. The challenge and its acceptance, then the rounds, the challenger speaking
// on 153 and the challenged on 154; a decided duel goes on to the loser's fall or capture, an
// undecided one to the parting words; all end at the chart (190).
//
//   killed:    165 the loser, 155 the winner, 156 the winner's 大将, 167 the loser's 大将
//   taken:     166 the loser, 159 the winner, 160 the winner's 大将, 168 the loser's 大将
//   broken off: 157 the challenger, 158 the challenged
//
// Each round is fought as the step machine moves onto its step, so that the words shown can
// speak of the blow just struck; the next call reads how it went.
#include "field/duels.h"

#include "state/form1.h"

namespace velmora {
namespace {

constexpr int kChallenge = 151, kAcceptance = 152;
constexpr int kChallengersRound = 153, kChallengedsRound = 154;
constexpr int kWinnerKilled = 155, kWinnersTaishouKilled = 156;
constexpr int kChallengerParts = 157, kChallengedParts = 158;
constexpr int kWinnerTook = 159, kWinnersTaishouTook = 160;
constexpr int kLoserFalls = 165, kLoserTaken = 166;
constexpr int kKilledEnd = 167, kTakenEnd = 168, kBrokenOffEnd = 162;
constexpr int kChart = 190;
constexpr int kLastRound = 10;

bool Show(int step) {
  F.YasenStep = i16(step);
  return false;
}

// One round fought; its words are shown on `step`.
bool Round(int step) {
  const int result = IkkiShori();
  if (result == 1 || result == 3) F.IkkiUnmei = u8(MakeBushoUnmei());
  return Show(step);
}

// After a round's words: the loser's fate, the next round, or the parting. The rounds alternate
// and only the tenth, shown on the challenged's step, leaves the round count where it was.
bool AfterRound(int step) {
  if (F.IkkiUnmei == 1) return Show(kLoserFalls);
  if (F.IkkiUnmei == 2) return Show(kLoserTaken);
  if (step == kChallengedsRound && F.IkkiKai >= kLastRound) return Show(kChallengerParts);
  return Round(step == kChallengersRound ? kChallengedsRound : kChallengersRound);
}

}  // namespace

bool DuelStep(int step) {
  switch (step) {
    case kChallenge: return Show(kAcceptance);
    case kAcceptance: return Round(kChallengersRound);
    case kChallengersRound: case kChallengedsRound: return AfterRound(step);
    case kLoserFalls: return Show(kWinnerKilled);
    case kWinnerKilled: return Show(kWinnersTaishouKilled);
    case kWinnersTaishouKilled:
      IkkiuchiEnd(kKilledEnd);
      return Show(kKilledEnd);
    case kLoserTaken: return Show(kWinnerTook);
    case kWinnerTook: return Show(kWinnersTaishouTook);
    case kWinnersTaishouTook:
      IkkiuchiEnd(kTakenEnd);
      return Show(kTakenEnd);
    case kChallengerParts: return Show(kChallengedParts);
    case kChallengedParts:
      IkkiuchiEnd(kBrokenOffEnd);
      return Show(kChart);
    // The loser's 大将 has spoken; and no other step of the duel is ever reached.
    default: return Show(kChart);
  }
}

}  // namespace velmora
