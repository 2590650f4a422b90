// The copies every frame is made of: the full-screen copy from the work buffer to the screen,
// measured against a bare memcpy of the same bytes, and a masked sprite.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/surface.h"

namespace {

constexpr int kScreenWidth = 768;
constexpr int kScreenHeight = 576;

plat::Surface Patterned(int w, int h) {
  plat::Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.row(y)[x] = plat::Pixel(x * 2654435761u + y) & 0xFFFFFF;
  return s;
}

void BM_FullScreenBlit(benchmark::State& state) {
  const plat::Surface work = Patterned(kScreenWidth, kScreenHeight);
  plat::Surface screen(kScreenWidth, kScreenHeight);
  for (auto _ : state) {
    plat::Blit(screen, 0, 0, kScreenWidth, kScreenHeight, work, 0, 0);
    benchmark::DoNotOptimize(screen.row(0));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kScreenWidth * kScreenHeight * 4);
}
BENCHMARK(BM_FullScreenBlit);

void BM_FullScreenMemcpy(benchmark::State& state) {
  const std::vector<plat::Pixel> work = Patterned(kScreenWidth, kScreenHeight).pixels();
  std::vector<plat::Pixel> screen(work.size());
  for (auto _ : state) {
    std::memcpy(screen.data(), work.data(), work.size() * sizeof(plat::Pixel));
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kScreenWidth * kScreenHeight * 4);
}
BENCHMARK(BM_FullScreenMemcpy);

// A 48 x 48 sprite: silhouette OR'ed, then the picture AND'ed at the same place.
void BM_MaskedSprite48(benchmark::State& state) {
  plat::Surface sheet(96, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      const bool figure = (x - 24) * (x - 24) + (y - 24) * (y - 24) < 400;
      sheet.row(y)[x] = figure ? 0xFFFFFF : 0x000000;
      sheet.row(y)[48 + x] = figure ? plat::Rgb(200, 40 + x, 30 + y) : 0xFFFFFF;
    }
  plat::Surface screen = Patterned(kScreenWidth, kScreenHeight);
  for (auto _ : state) {
    plat::Blit(screen, 301, 203, 48, 48, sheet, 0, 0, plat::Rop::Paint);
    plat::Blit(screen, 301, 203, 48, 48, sheet, 48, 0, plat::Rop::And);
    benchmark::DoNotOptimize(screen.row(203));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MaskedSprite48);

}  // namespace
