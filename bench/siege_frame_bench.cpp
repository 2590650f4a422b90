// One frame of a siege's action against a full-screen copy (raster_bench.cpp): the 16 frames of
// a force attack drawn into the work buffer and copied to the screen, the pause between frames
// costing nothing on the virtual clock, so what is left is the drawing.
#include <benchmark/benchmark.h>

#include <string>

#include "headless_game.h"
#include "battle/siege_screen.h"
#include "draw/pictures.h"
#include "state/form1.h"

namespace {

constexpr int kFrames = 16;
constexpr int kForceAttack = 1;

void BM_SiegeAnimationFrame(benchmark::State& state) {
  plat::TextRenderer text;
  HeadlessGame game(text);
  std::string error;
  if (!game.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // 曹操 at the walls of 洛陽, its gate half down.
  velmora::F.KouKun = 7;
  velmora::F.ShuKun = 8;
  velmora::F.SelTo = 8;
  velmora::F.SenKeitai = 3;
  velmora::F.ToshiJouheki[8] = 200;
  velmora::KojoSyokiHensuSet();
  velmora::KoujouBase();
  velmora::F.KoujouGrKind = kForceAttack;
  for (auto _ : state) velmora::KojoKakinaosi();
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kFrames);
  state.counters["frames_per_s"] =
      benchmark::Counter(double(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SiegeAnimationFrame)->Unit(benchmark::kMillisecond);

}  // namespace
