// Small indicators over the battle field.
#pragma once

namespace velmora {

// The field battle's clock and the days left.
void TimeByouga();
// Confused and over-advanced marks beside the leading units of both armies.
void JoutaiByouga();

}  // namespace velmora
