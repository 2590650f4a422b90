// A year of the campaign played headless, the player resting every turn: how many times faster
// than the game's own clock the machine gets through it (virtual time over CPU time).
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "engine/machine.h"
#include "headless_game.h"
#include "screens/screen.h"
#include "screens/turn_end.h"
#include "state/form1.h"
#include "state/modes.h"

namespace {

double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

void BM_CampaignYear(benchmark::State& state) {
  plat::TextRenderer text;
  double virtualMs = 0, cpuS = 0;
  for (auto _ : state) {
    HeadlessGame game(text);
    plat::EventLoop& loop = game.loop;
    std::string error;
    if (!game.Start(error)) {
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
  }
  state.counters["virtual_s"] = virtualMs / 1000 / double(state.iterations());
  state.counters["virtual_over_cpu"] = cpuS > 0 ? virtualMs / 1000 / cpuS : 0;
}
BENCHMARK(BM_CampaignYear)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
