#pragma once

#include <cstddef>

namespace varnokast {

/// Starts fetching every cache line of the `size` bytes from `start`, for a loop that will soon read objects spread
/// over the heap.
inline void PrefetchLines(const void* start, size_t size) {
  constexpr size_t kLine = 64;
  if (size == 0) return;
  const auto* bytes = static_cast<const char*>(start);
  for (size_t offset = 0; offset < size; offset += kLine) __builtin_prefetch(bytes + offset);
  // The bytes need not begin at a line, so the last may lie on one line more than their size fills.
  __builtin_prefetch(bytes + size - 1);
}

/// The same for every cache line of an object.
template <class T>
void PrefetchWhole(const T& object) {
  PrefetchLines(&object, sizeof(T));
}

/// The first two waves of a component that reads through references before its late update: in the first the
/// component itself, in the second the anchors of those references, which only the first brings in. Tells whether the
/// wave was one of the two; the later ones, which reach what the references point at, are the component's own.
template <class Self, class... References>
bool PrefetchSelfThenAnchors(int wave, const Self& self, const References&... references) {
  if (wave == 0) PrefetchWhole(self);
  if (wave == 1) (__builtin_prefetch(references.Identity()), ...);
  return wave < 2;
}

}  // namespace varnokast
