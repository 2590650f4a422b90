// What the siege screen keeps between its drawings: the action animation's state and the
// garrison's figure counts. It is the screen's own, like U: a save never carries it and the
// siege's rules never read it.
#pragma once

#include <array>

#include "battle/field_sides.h"
#include "state/form1.h"

namespace velmora {

// ---- The animation's fixed tables, by frame 0..15 ----
namespace siege_tables {

constexpr int kFrames = 16;
using ByFrame = std::array<u8, kFrames>;

// A wall defender's picture on Chip(5): a plain defender always stands (x 64); an archer draws
// (x 0) in frames 4..7, looses (x 32) in frames 8..11 and stands otherwise.
constexpr std::array<ByFrame, 2> kSiroHeiKoma = [] {
  std::array<ByFrame, 2> t{};
  for (int f = 0; f < kFrames; ++f) {
    t[0][f] = 64;
    t[1][f] = f >= 4 && f <= 7 ? 0 : f >= 8 && f <= 11 ? 32 : 64;
  }
  return t;
}();
// The attackers' front row steps down 3 pixels for the second half of the action.
constexpr ByFrame kZenretsuDy = [] {
  ByFrame t{};
  for (int f = 0; f < kFrames; ++f) t[f] = f < 8 ? 0 : 3;
  return t;
}();
// A climber's two pictures alternate every four frames.
constexpr ByFrame kHashigoKoma = [] {
  ByFrame t{};
  for (int f = 0; f < kFrames; ++f) t[f] = (f / 4) % 2 == 0 ? 128 : 160;
  return t;
}();
// A gate attacker's four pictures, one for each quarter of the action.
constexpr ByFrame kJoumonKoma = [] {
  ByFrame t{};
  for (int f = 0; f < kFrames; ++f) t[f] = u8(32 * (f / 4));
  return t;
}();
// The twelve climbers, three on each of the four ladders.
constexpr std::array<i16, 12> kHashigoX = {224, 224, 224, 288, 288, 288,
                                           448, 448, 448, 512, 512, 512};
// A climber's height at the foot of his ladder; he is drawn at this + 208.
constexpr u8 kHashigoFoot = 192;

}  // namespace siege_tables

struct SiegeView {
  // ---- The action animation ----
  u8 KoujouGrFrame = 0;
  ArrayTo<u8, 9> SiroYumiFlg{};     // wall column i holds an archer (1) or a plain defender (0)
  ArrayTo<i16, 20> YaX{}, YaY{};    // a falling arrow; YaX 0 marks a free slot
  ArrayTo<u8, 15> JoumonHeiX{}, JoumonHeiY{};  // offsets 0..99 of the attackers at the gate
  ArrayTo<u8, 11> HashigoY{};       // height of climber i on his ladder

  // ---- The garrison's figures (from the defender's troops when they were laid out) ----
  i32 SiroHeiMan = 0;   // whole 25,000s
  i32 SiroHeiSen = 0;   // 2,500s left over
  i32 SiroHeiHyaku = 0;  // 250s left over
  i32 SiroHeiHasuu = 0;  // the rest, under 250
  i16 SiroHeiKomaSuu = 0;  // figures the garrison makes, one for every 250 men begun
};

// The siege screen's state.
extern SiegeView& SV;

}  // namespace velmora
