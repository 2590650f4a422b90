// One field of the state written by its name, as a test script sets up a fixture: "Nen",
// "KunKane[3]", "Doumei[2][5]". The name is spelt as the dump spells it; an index written "*"
// stands for all of them ("BuSingen[*][*]" empties every general's proposals).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/form1.h"

namespace velmora {

// Writes `value` into the field `fieldPath` names, nothing else (no recount). Fails, leaving the
// state as it was and saying why in `error`, for an unknown name, the wrong number of indexes,
// an index past the field's last, a value outside the field's width, or a text field.
bool SetField(Form1& form, std::string_view fieldPath, std::int64_t value, std::string& error);

}  // namespace velmora
