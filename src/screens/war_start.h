// Where a computer lord's war begins: against the player (SentouShoriEM) or against another
// computer lord (SentouShoriEE). KouKun, ShuKun, TekiKun and SelTo name the sides and the city.
#pragma once

namespace velmora {

void SentouShoriEM();
void SentouShoriEE();

}  // namespace velmora
