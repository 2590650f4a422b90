// The strategy clock: the month goes on a lord's turn at a time, one step every fourth tick.
#pragma once

namespace velmora {

void SenryakuTimer_Timer();

}  // namespace velmora
