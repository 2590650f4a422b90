// The field battle's screen: the two armies' panels, the clock, the centre where the messages
// and the formation chart stand, and the partial redraws after each event.
#pragma once

namespace velmora {

// The troop figures' places and the battle's command rectangles; once at start-up.
void WarZahyou();
// The static background into Display(2).
void YasenBase();
// The whole changing content into Display(1).
void YasenDisplay();
// The background rebuilt for the night or the day.
void AsaYoruKirikaeEnsyutu();
void DrawChikei();
// The terrain of the fields: 1 attacker, 2 defender, 3 both.
void DrawSenjou(int mc);
void PutBusho();
void ButaiKa(int lord);
void PutHeisi(int lord);
void PutSaizenHei(int lord);
void PutShikiBata(int lord);
void PutJinMeter(int lord);
void PutHirouMeter(int lord);
void YumiHyouji();
// Partial redraw: each argument 0 leave, 1 attacker, 2 defender, 3 both.
void ReYasen(int kao, int tokei_ya, int y_hata, int y_field, int y_meter, int y_hirou);
// Redraws what the event `code` changed and shows it.
void bubuntekiRY(int code);
// The next front line of HigaiKun slides into place.
void HeisiScroll();
// The command pictures of the message window.
void PutMeirei();
// Scene 498: the battle's screen built, to be revealed by the war map's reveal (499): the field
// battle's, or the siege's when the war goes on at the walls.
void BattleScreenScene();

}  // namespace velmora
