// Sound effects by number and the music tracks 1..5.
#pragma once

#include <string>

namespace velmora {

void KoukaOn(int N);
void KoukaOff();  // the null request: stops the effect playing
void BgmOpen(int N);
void BgmPlay();
void BgmStop();
void BgmClose();
// What every change of music does: stop and close the old track, open and play track N, and
// poll it every 5 s so it loops. Only when music may be started.
void ChangeBgm(int N);
// The music stopped and closed as a battle begins or ends, the 5 s poll kept. Only when music may
// be started.
void BgmOff();
std::string MciSoushin(const std::string& Command);

}  // namespace velmora
