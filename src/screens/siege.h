// The player's siege: built on its screen, played by the siege clock one phase a tick with a
// pause after each speech line, stopped where the attacking player chooses his command, and
// handed over to the aftermath or to a field battle at the end.
#pragma once

namespace velmora {

// The siege clock's tick: the shortest interval the machine's timers keep, so a speech line
// stays up 0.2 to 0.6 s and a long one 0.6 to 1 s.
inline constexpr int kSiegeTick = 16;

// How the siege ended (SenShuuryou), for its last click: the city surrendered, the siege was
// decided, or a relief army arrived and turns it into a field battle.
inline constexpr int kSurrendered = 11, kDecided = 12, kReliefArrived = 13;

// The siege screen built and revealed, and its clock started.
void StartSiege();
// The siege clock started at the siege's opening; the screen is already built.
void BeginSiege();
// The siege clock's tick.
void KoujouTimer_Timer();
// The attacking player's command for the days to come (221..225).
void ClickKoujouCom();
// The command bar recomputed and shown.
void CommandBar();
// A click while his command repeats: he is asked again at the next day.
void InterruptSiege();
// After the siege's last click: the aftermath, or the field battle the relief army brings.
void KoujouHaisenShori();

}  // namespace velmora
