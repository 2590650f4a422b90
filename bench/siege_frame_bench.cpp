// One frame of a siege's action against a full-screen copy (raster_bench.cpp): the 16 frames of
// a force attack drawn into the work buffer and copied to the screen, the pause between frames
// costing nothing on the virtual clock, so what is left is the drawing.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/siege_screen.h"
#include "draw/pictures.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "platform/event_loop.h"
#include "platform/headless_backend.h"
#include "platform/text.h"
#include "shell/game_hooks.h"
#include "shell/program.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/launch.h"

namespace {

constexpr int kFrames = 16;
constexpr int kForceAttack = 1;

void BM_SiegeAnimationFrame(benchmark::State& state) {
  plat::TextRenderer text;
  velmora::F = velmora::Form1{};
  velmora::U = velmora::Ui{};
  plat::HeadlessBackend backend;
  plat::Timers timers;
  plat::Trace trace;
  plat::EventLoop loop{backend, timers, trace};
  velmora::GameHooks hooks;
  velmora::RegisterTimers(timers);
  loop.SetHooks(&hooks);
  velmora::M().loop = &loop;
  velmora::M().text = &text;
  velmora::Launch().folder = std::string(VELMORA_GAME_DIR) + "/";
  velmora::Rng().Seed(5);
  std::string error;
  if (!velmora::Form_Load(error)) {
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
  velmora::M().loop = nullptr;
}
BENCHMARK(BM_SiegeAnimationFrame)->Unit(benchmark::kMillisecond);

}  // namespace
