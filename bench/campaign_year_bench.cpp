// A year of the campaign played headless, the player resting every turn: how many times faster
// than the game's own clock the machine gets through it (virtual time over CPU time).
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "draw/ui.h"
#include "engine/machine.h"
#include "platform/event_loop.h"
#include "platform/headless_backend.h"
#include "platform/text.h"
#include "screens/screen.h"
#include "screens/turn_end.h"
#include "shell/game_hooks.h"
#include "shell/program.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/launch.h"
#include "state/modes.h"

namespace {

double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

void BM_CampaignYear(benchmark::State& state) {
  plat::TextRenderer text;
  double virtualMs = 0, cpuS = 0;
  for (auto _ : state) {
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
    // Straight to the first month with lord 7, as "では始めます" leaves it.
    velmora::SetInterval(velmora::ShoriTimer, 0);
    velmora::F.MyKun = 7;
    velmora::F.TurnNo = 0;
    velmora::F.SenryakuCount = 6;
    const std::uint64_t t0 = loop.Now();
    const double c0 = CpuSeconds();
    velmora::ReadyTakoku();
    const int endYear = velmora::F.Nen + 1;
    while (velmora::F.Nen < endYear) {
      loop.RunUntilIdle(velmora::MidiTimer, 600000);
      // Whatever waits for the player is answered the quickest way: a turn ends at once, a
      // report is closed.
      if (velmora::F.GameMode == velmora::kModeMap) {
        velmora::ReadyTakoku();
      } else if (velmora::F.GameMode == velmora::kModeTaxReport) {
        velmora::F.SelCom = 29;
        velmora::ClickHandlerFor(velmora::kWindowMap + 29, velmora::kModeTaxReport)();
      } else {
        break;
      }
    }
    cpuS += CpuSeconds() - c0;
    virtualMs += double(loop.Now() - t0);
    velmora::M().loop = nullptr;
  }
  state.counters["virtual_s"] = virtualMs / 1000 / double(state.iterations());
  state.counters["virtual_over_cpu"] = cpuS > 0 ? virtualMs / 1000 / cpuS : 0;
}
BENCHMARK(BM_CampaignYear)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
