// The siege's share of the battle screen's routines: the command pictures and the garrison's
// next front line. The field battle's PutMeirei and HeisiScroll call them when the war is a
// siege (SenKeitai 1 or 3).
#pragma once

namespace velmora {

// The five siege command pictures (221..225) at their command rectangles, into the background.
void PutSiegeButtons();
// The garrison's next front line: its field drawn afresh and slid into place on the screen.
void SiegeGarrisonScroll();

// The day gauge into the work buffer only (KoujouGauge also shows it).
void DrawDayGauge();

}  // namespace velmora
