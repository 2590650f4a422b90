// The checks that end a field battle or a siege, in their result codes.
#pragma once

namespace velmora {

// A side beaten (no troops or no morale in the field; no troops or no wall in a siege): its code,
// else 0.
int ZenmetsuCheck();
// A war won outright by the acting side's plan: its code; sets YasenStep to 300 or 400.
int ZenmetsuCheck2();
// Lord `kun` retreats.
int Taikyaku(int kun);
// The days have run out.
int Jikangire();

}  // namespace velmora
