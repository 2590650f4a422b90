// A field battle's busiest tick against a full-screen copy (raster_bench.cpp): a message slid in
// over the battle, the formation chart's 17 frames, and a used-up front line making way for the
// next, the pauses between frames costing nothing on the virtual clock.
#include <benchmark/benchmark.h>

#include <string>

#include "headless_game.h"
#include "battle/battle_screen.h"
#include "battle/slides.h"
#include "state/form1.h"
#include "state/modes.h"

namespace {

void BM_BattleTick(benchmark::State& state) {
  plat::TextRenderer text;
  HeadlessGame game(text);
  std::string error;
  if (!game.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // 曹操 and 董卓 face each other in the field with ten thousand men each.
  for (int side : {7, 8}) {
    velmora::F.ButaiBu[1][side] = velmora::i16(velmora::F.KunBu[side]);
    velmora::F.ShutsuHei[side] = 10000;
    velmora::F.GamenHei[side] = 4000;
    velmora::F.Chikei[side] = 1;
    velmora::F.Jin[side] = velmora::F.JinMax[side] = 3;
    velmora::F.Shiki[side] = 80;
    velmora::F.ShikiMeter[side] = 5;
  }
  velmora::F.KouKun = 7;
  velmora::F.ShuKun = 8;
  velmora::F.KoudouKun = 7;
  velmora::F.AiteKun = 8;
  velmora::F.HigaiKun = 8;
  velmora::F.SenKeitai = 2;
  velmora::F.YasenPhase = 150;
  velmora::F.HyoujiHei = {10000, 10000};
  velmora::YasenBase();
  velmora::YasenDisplay();
  for (auto _ : state) {
    velmora::F.GameMode = velmora::kModeFormationChart;
    velmora::MsgSlide();
    velmora::HeisiScroll();
  }
}
BENCHMARK(BM_BattleTick)->Unit(benchmark::kMillisecond);

}  // namespace
