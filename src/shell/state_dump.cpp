#include "shell/state_dump.h"

#include "draw/ui.h"
#include "engine/machine.h"
#include "platform/json.h"
#include "platform/whole_file.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/form1_dump.h"

namespace velmora {

std::string StateDumpText() {
  plat::JsonWriter j;
  j.BeginObject();
  DumpForm1(j, F);
  if (M().loop) {
    plat::Timers& timers = M().loop->timers();
    j.Key("timers").BeginObject();
    for (int id = 0; id < timers.count(); ++id) j.Field(timers.name(id), timers.interval(id));
    j.EndObject();
    j.Field("time", M().loop->Now());
  }
  // Where each command button now stands, so a script can click the answers a window has moved.
  j.Key("ComRect").BeginObject();
  for (std::size_t n = 1; n < U.ComX1.size(); ++n) {
    if (U.ComX1[n] == 0 && U.ComX2[n] == 0) continue;
    j.Key(std::to_string(n)).BeginArray();
    for (int v : {U.ComX1[n], U.ComY1[n], U.ComX2[n], U.ComY2[n]}) j.Int(v);
    j.EndArray();
  }
  j.EndObject();
  j.Field("RandomDraws", Rng().draws());
  j.EndObject();
  return j.Take() + "\n";
}

bool WriteStateDump(const std::string& path) {
  const std::string text = StateDumpText();
  // Named by the user: /dev/stdout or a link there is written through, never replaced.
  return plat::WriteNamedFile(path, text.data(), text.size());
}

}  // namespace velmora
