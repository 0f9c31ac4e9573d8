/*
 * Each press of the space key builds the containers anew and logs how long adding one to their
 * values takes.
 */
#include "game/core/diagnostics/collection_timer.h"

#include <chrono>
#include <ranges>

#include "platform/input/keyboard.h"

namespace varnokast {
namespace {

void TimeIncrements(std::string_view label, std::ranges::range auto&& values) {
  using namespace std::chrono;
  // Taken once the container exists, so building it is not counted; a steady clock is not moved by
  // changes to the system time.
  const steady_clock::time_point start = steady_clock::now();
  // Volatile, or the compiler would drop the work.
  for (volatile int& value : values) value = value + 1;
  const steady_clock::duration elapsed = steady_clock::now() - start;
  // The cast cuts off fractions: 1.9 ms logs as 0000001, while the ticks keep the clock's full
  // resolution.
  Log("Elapsed Time {}: {:07} ms {} ticks", label, duration_cast<milliseconds>(elapsed).count(), elapsed.count());
}

}  // namespace

void CollectionTimer::OnUpdate() {
  constexpr size_t kCapacity = 10'000'000;
  if (!Keyboard::Current().WentDown(Key::Space)) return;
  std::vector<int> array(kCapacity);
  TimeIncrements("tmpStopwatchArray", array);
  std::unordered_map<int, int> map(kCapacity);
  TimeIncrements("tmpStopwatchDictionary", std::views::values(map));
}

}  // namespace varnokast
