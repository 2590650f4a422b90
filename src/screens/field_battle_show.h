// What every step of the field battle shows with: who speaks, the line that slides in, and the
// clock's wait before the next tick. Shared by the day's steps, the events' and the night's.
#pragma once

#include "battle/battle_screen.h"
#include "battle/slides.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "field/army.h"
#include "field/combat.h"
#include "state/form1.h"

namespace velmora::field_show {

// The redraws that show the armies again: the morale flags, both fields, the fatigue meters.
inline constexpr int kRedrawFlags = 1, kRedrawFields = 8, kRedrawFatigue = 10;
inline constexpr int kStrategistSlot = 4;

inline int Commander(int side) { return TaishouOf(side); }
inline int Strategist(int side) { return SlotGeneral(kStrategistSlot, side); }

// The speaking side and general of the next line.
inline void Speaker(int side, int bu) {
  F.HanashiteKun = u8(side);
  F.SelBu = u8(bu);
}

// The line of `mode` slides in.
inline void Speech(int mode) {
  F.GameMode = i16(mode);
  MsgSlide();
}

inline void Wait(int ms) { SetInterval(YasenTimer, ms); }

// `victim`'s losses to `striker` are applied, and both fields shown again.
inline void StrikeAndShow(int striker, int victim) {
  F.UchiteKun = u8(striker);
  F.HigaiKun = u8(victim);
  HeisiShometsu();
  bubuntekiRY(kRedrawFields);
}

// The battle's own pace: a random interval, kept for the ticks that keep it.
inline int RandomInterval() {
  F.YasenInterval = i16(KetteiNextInterval());
  return F.YasenInterval;
}

}  // namespace velmora::field_show
