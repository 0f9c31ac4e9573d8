#include <benchmark/benchmark.h>

#include "support/crowd.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

/// Every frame is read back, so the figure includes all the driver's work.
void DrawCrowd(benchmark::State& state) {
  Rig rig;
  rig.Start();
  const Graphics& graphics = AddGraphics();
  StageCrowd();
  Screenshot(rig, "crowd");
  for (auto _ : state) Screenshot(rig);
  state.counters["crowd_fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
  state.counters["crowd_draw_calls"] = graphics.DrawCalls();
}
BENCHMARK(DrawCrowd)->Name("crowd_fps,crowd_draw_calls")->UseRealTime()->Iterations(150);

}  // namespace
}  // namespace varnokast
