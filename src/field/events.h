// The battle's events beyond the orders: the strategist's plans, special skills, solo attacks,
// relief forces, duels and the night. For now each check finds nothing and the night passes
// straight to dawn; the events themselves replace these.
#pragma once

namespace velmora {

// 0 no plan, 1 a plan is ready, 2 a plan in preparation must be dropped.
int GunsiCheck();
// The computer adopts its strategist's plan.
bool SaiyouAlgo();
// The enemy sees through the acting side's plan.
bool BougyoSeihi();
// 1 when the player's previous plan may not be kept.
int KeiryakuFuka();
// YowaIchi of both sides: the leading slot of each taken as its weakest.
void SearchYowa();
bool TokugiCheck();
bool OmakeKougekiCheck();
// 0 nothing, 1 a relief force arrives, 2 or 3 it attacks.
int EngunKougekiCheck();
bool Ikkicheck();
// The night steps; for now the night ends at once (YasenPhase 1100, KoushuKoutai).
void NextYoruYS();
// The night plan the player's command 206 asks for.
void YoruKougekiHouhou();

}  // namespace velmora
