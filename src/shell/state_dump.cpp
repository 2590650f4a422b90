#include "shell/state_dump.h"

#include "platform/whole_file.h"
#include "platform/json.h"
#include "shell/conventions.h"
#include "shell/machine.h"
#include "state/form1.h"

namespace velmora {

std::string StateDumpText() {
  plat::JsonWriter j;
  j.BeginObject();
  j.Field("GameMode", F.GameMode).Field("WindowState", F.WindowState);
  j.Field("RogoZumi", F.RogoZumi).Field("FullScreen", F.FullScreen).Field("BgmOK", F.BgmOK);
  j.Field("TitleLoad", F.TitleLoad).Field("SaveSlot", F.SaveSlot);
  j.Field("NaiseiMsgSpeed", F.NaiseiMsgSpeed).Field("SentouMsgSpeed", F.SentouMsgSpeed);
  j.Field("NaiseiWait", F.NaiseiWait).Field("SentouWait", F.SentouWait);
  if (M().loop) {
    plat::Timers& timers = M().loop->timers();
    j.Key("timers").BeginObject();
    for (int id = 0; id < timers.count(); ++id) j.Field(timers.name(id), timers.interval(id));
    j.EndObject();
    j.Field("time", M().loop->Now());
  }
  j.Field("RandomDraws", Rng().draws());
  j.EndObject();
  return j.Take() + "\n";
}

bool WriteStateDump(const std::string& path) {
  const std::string text = StateDumpText();
  return plat::WriteWholeFile(path, text.data(), text.size());
}

}  // namespace velmora
