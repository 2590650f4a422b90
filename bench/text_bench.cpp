/*
 * Times drawing and measuring one long line of text with a renderer whose cache a first, untimed
 * call has already filled, so the loop measures only the warm path; drawing runs both plain and
 * bold, measuring plain only.
 */
#include <benchmark/benchmark.h>

#include "platform/surface.h"
#include "platform/text.h"

namespace {

// A line of speech as long as the message windows carry: 20 characters at the common size.
constexpr const char* kLine = "曹操は兵五万を率いて許昌を発ち北へ向かう";

void BM_TextDrawWarmLine(benchmark::State& state) {
  plat::TextRenderer fonts;
  // When the fonts could not be loaded, the run is skipped with the renderer's own description as
  // the reason.
  if (!fonts.ok()) {
    state.SkipWithError(fonts.describe().c_str());
    return;
  }
  plat::Surface screen(768, 576);
  // The benchmark argument 0 or 1 selects plain or bold, reported as bold=0 and bold=1.
  const plat::TextStyle style{11, state.range(0) != 0, plat::FontFace::Gothic};
  fonts.Draw(screen, 40, 400, kLine, style, plat::Rgb(255, 255, 255));  // warms the cache
  for (auto _ : state) {
    fonts.Draw(screen, 40, 400, kLine, style, plat::Rgb(255, 255, 255));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * plat::Utf16Length(kLine));
}
BENCHMARK(BM_TextDrawWarmLine)->Arg(0)->Arg(1)->ArgName("bold");

void BM_TextWidthWarmLine(benchmark::State& state) {
  plat::TextRenderer fonts;
  const plat::TextStyle style{11, false, plat::FontFace::Gothic};
  fonts.Width(kLine, style);
  for (auto _ : state) benchmark::DoNotOptimize(fonts.Width(kLine, style));
}
BENCHMARK(BM_TextWidthWarmLine);

}  // namespace
