// The computer's battle decisions. For now each keeps to a fixed answer; the commanders'
// tactic types replace them.
#pragma once

namespace velmora {

// The order the acting side's commander picks (99 = retreat).
int KougekiAlgo();
// True when the acting computer side keeps its course.
bool SeikanAlgo();

}  // namespace velmora
