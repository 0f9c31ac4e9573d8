#pragma once

#include <cstddef>
#include <cstdint>

namespace varnokast {

enum class TransportKind : uint8_t {
  InProcess,  ///< Joins a runtime's client to its own server; nobody else can reach it.
  Udp,
};

inline constexpr size_t kTransportKindCount = 2;

}  // namespace varnokast
