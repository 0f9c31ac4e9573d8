#pragma once

#include <cstddef>

namespace varnokast {

/// Starts fetching every cache line of an object, for a loop that will soon read objects spread over the heap.
template <class T>
void PrefetchWhole(const T& object) {
  constexpr size_t kLine = 64;
  const auto* bytes = reinterpret_cast<const char*>(&object);
  for (size_t offset = 0; offset < sizeof(T); offset += kLine) __builtin_prefetch(bytes + offset);
}

}  // namespace varnokast
