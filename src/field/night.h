// The night: both sides choose a night plan (夜襲, 警戒, 休息, 酒宴) by their commanders'
// character, the player only deciding to stay or to retreat, and the plans are fought out.
#pragma once

namespace velmora {

// The night's step machine, one call per tick of YasenPhase 1050, stopping at what the screen
// shows (YasenStep); it ends the night with YasenPhase 1100 and KoushuKoutai.
void NextYoruYS();
// Both sides' night plans (YoruSakusen), for the player's command 206.
void YoruKougekiHouhou();
// The night fought: each plan against the other, the levels recomputed, the losses left in
// Higai of both sides for the screen to apply.
void YoruShori();
// Side A's plan against side B.
void YoruMeireiJikkou(int A, int B);
// The soldiers a night attack by A kills in B.
int YoruAttack(int A, int B);

}  // namespace velmora
