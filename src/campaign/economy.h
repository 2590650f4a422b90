// A lord's economy: the monthly growth that his policies buy, the taxes and pay of March and
// September, and the averaging of his control and development over a conquered city. Each rule
// acts on the state alone; the player's turn and the computer lords' call the same ones.
#pragma once

namespace velmora {

// The monthly growth of lord kun: control, development, walls, training and conscription, in
// that order, each pushed by its policy.
void UpPara(int kun);
// Taxes and pay of lord kun. A lord who cannot pay keeps his income but loses half his troops
// and angers his generals. The player's report is left in ZeiHoukoku.
void ZeiAndKyuryo(int kun);
// After lord A has taken city T from lord D (A's city count already raised, the owner not yet
// changed): A's development averaged by scale over his cities and T, and his control over his
// cities with T entering at 30.
void AvKaihatsu(int A, int D, int T);
void AvSihai(int A);

}  // namespace velmora
