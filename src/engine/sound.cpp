/*
 * Plays effects and music through the loop's audio device. Effect numbers go through kEffectFile
 * to a file in se; music goes as text commands on the alias bgm, sent by MciSoushin. With no loop,
 * every call does nothing and MciSoushin answers "0". With tracing on, each request is logged
 * first.
 */
#include "engine/sound.h"

#include <algorithm>
#include <array>

#include "engine/machine.h"
#include "state/form1.h"
#include "state/launch.h"

namespace velmora {
namespace {

// Effect number -> file number in se/; -1 for the numbers the game never plays.
constexpr std::array<int, 50> kEffectFile = {
    0,  1,  2,  3,  4,  0,  5,  6,  7,  36,  // 0..9
    -1, -1, 8,  9,  -1, 10, 11, 12, 13, 14,  // 10..19
    15, 0,  16, 17, 18, 19, 20, 21, 22, -1,  // 20..29
    -1, -1, 30, 31, -1, 32, 33, 34, 35, -1,  // 30..39
    -1, -1, 23, 24, -1, 25, 26, 27, 28, 29,  // 40..49
};

plat::AudioDevice* Audio() { return M().loop ? &M().loop->backend().Audio() : nullptr; }

// Callers check Audio() first, which needs a loop, because this uses the loop without a check.
void TraceSound(int n) {
  plat::Trace& trace = M().loop->trace();
  if (!trace.enabled()) return;
  trace.Begin("sound").Field("n", n);
  trace.End();
}

}  // namespace

void KoukaOn(int N) {
  // Example: N 9 plays se36.wav, N 10 maps to -1 and plays nothing, and N 0, 5 and 21 all play
  // se0.wav.
  if (N < 0 || N >= int(kEffectFile.size()) || kEffectFile[N] < 0 || !Audio()) return;
  TraceSound(N);
  Audio()->PlayEffect(GamePath("se\\se" + std::to_string(kEffectFile[N]) + ".wav"));
}

void KoukaOff() {
  if (!Audio()) return;
  TraceSound(-1);
  Audio()->StopEffect();
}

std::string MciSoushin(const std::string& Command) {
  if (!Audio()) return "0";
  plat::Trace& trace = M().loop->trace();
  if (trace.enabled()) {
    trace.Begin("music").Field("cmd", Command);
    trace.End();
  }
  std::string answer;
  const int code = Audio()->SendMusicCommand(Command, answer);
  // An empty answer returns the numeric code as text instead.
  return answer.empty() ? std::to_string(code) : answer;
}

// The path is quoted, so a game folder whose name holds spaces still plays.
void BgmOpen(int N) {
  MciSoushin("open \"" + GamePath("bgm\\bg" + std::to_string(N) + ".mid") + "\" alias bgm");
}
void BgmPlay() { MciSoushin("play bgm"); }
void BgmStop() { MciSoushin("stop bgm"); }
void BgmClose() { MciSoushin("close bgm"); }

void ChangeBgm(int N) {
  if (!F.BgmOK) return;
  BgmStop();
  BgmClose();
  BgmOpen(N);
  BgmPlay();
  SetInterval(MidiTimer, 5000);
}

void BgmOff() {
  if (!F.BgmOK) return;
  BgmStop();
  BgmClose();
  SetInterval(MidiTimer, 5000);
}

}  // namespace velmora
