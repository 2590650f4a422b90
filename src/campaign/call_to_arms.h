// A computer lord's answer to a call to arms against the traitor (Gyakuzoku).
#pragma once

namespace velmora {

enum class CallToArmsAnswer { kRefuses = 0, kMarches = 1, kExcused = 2 };

// NowKun's answer. He is excused when allied with the traitor or when no city of the traitor is
// in his reach; he marches on the first such city (left in SelTo) when he has more than 1000
// spare gold, a field army of a thousand and a rested general to lead it; otherwise he refuses.
CallToArmsAnswer GekiSemeCheck();

}  // namespace velmora
