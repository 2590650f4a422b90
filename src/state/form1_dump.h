// The game state as JSON, for the trace and for comparing two runs: every field of the generals,
// cities, lords, relations, membership lists, campaign scalars and fixed tables under its own
// name. Arrays start at index 0; a two-index field F(a, b) is written as an array of arrays
// F[a][b]. The fields are those of ForEachField (state/form1_fields.h), in its order.
#pragma once

#include "platform/json.h"
#include "state/form1.h"

namespace velmora {

// Writes the fields as members of the JSON object the caller has opened.
void DumpForm1(plat::JsonWriter& out, const Form1& f);

}  // namespace velmora
