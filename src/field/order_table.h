// The table of orders (name, attack factor in tenths, fatigue) and the names of the terrains.
#pragma once

namespace velmora {

// Writes MeireiName, MeireiKougeki, MeireiHirou and ChikeiName; codes that are no order get an
// empty name, factor 0 and fatigue 0. Called by WarHensuu.
void FillOrderTable();

}  // namespace velmora
