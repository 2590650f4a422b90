// What an event of the field battle redraws: the parts of both armies' panels it changed.
#pragma once

namespace velmora {

// The areas of the panels an event changes. `whole` rebuilds the screen: a general captured or
// won over changes the leaders' plates.
struct RedrawAreas {
  bool whole = false;
  bool kao = false;       // the leaders' unit states
  bool tokei_ya = false;  // the arrows, and the clock
  bool y_hata = false;    // the morale flags
  bool y_field = false;   // the field with its troops
  bool y_meter = false;   // the formation meter
  bool y_hirou = false;   // the fatigue meter
  bool operator==(const RedrawAreas&) const = default;
};

// By the event's code: the order carried out (1..62), 100 + a plan, 370 + a special skill, or a
// message number.
RedrawAreas RedrawAreasOf(int code);

}  // namespace velmora
