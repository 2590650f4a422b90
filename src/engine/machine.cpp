/*
 * Keeps one Machine for the process, made on the first call of M(), and passes timer and quit
 * requests to its loop only when one is set.
 */
#include "engine/machine.h"

#include "engine/sound.h"

namespace velmora {

Machine& M() {
  static Machine machine;
  return machine;
}

void RegisterTimers(plat::Timers& timers) {
  static constexpr const char* kNames[kTimerCount] = {"ShoriTimer",  "MidiTimer",   "SenryakuTimer",
                                                      "YasenTimer", "KoujouTimer", "ending"};
  for (const char* name : kNames) timers.Add(name);
}

void SetInterval(Timer timer, int ms) {
  if (M().loop) M().loop->SetTimer(timer, ms);
}

void Form_Unload() {
  KoukaOff();
  BgmStop();
  BgmClose();
}

void EndProgram() {
  Form_Unload();
  if (M().loop) M().loop->Quit();
}

}  // namespace velmora
