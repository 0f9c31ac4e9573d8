#pragma once

#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace varnokast {

/// Appends copies of `from` to `to` as a block of bytes. The vectors and matrices of our maths have copy constructors
/// of their own (so that a new one starts at zero), so the library would copy them a float at a time; they hold
/// nothing but their numbers, and a block copy gives the same bits. `from` must not lie within `to`.
template <class Value>
void AppendCopies(std::vector<Value>& to, std::span<const Value> from) {
  static_assert(std::is_standard_layout_v<Value> && std::is_trivially_destructible_v<Value>);
  if (from.empty()) return;
  const size_t at = to.size();
  to.resize(at + from.size());
  // NOLINTNEXTLINE(bugprone-undefined-memory-manipulation): plain numbers, see above.
  std::memcpy(static_cast<void*>(to.data() + at), from.data(), from.size_bytes());
}

}  // namespace varnokast
