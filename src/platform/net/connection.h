#pragma once

#include <compare>
#include <cstdint>

namespace varnokast {

/// Names one client of a server, on every peer. It stays safe to hold and compare after that client has left.
/// Left as it starts, it is nobody.
struct Connection {
  int32_t clientId = -1;

  explicit operator bool() const { return clientId >= 0; }
  auto operator<=>(const Connection&) const = default;
};

enum class ConnectionState : uint8_t { Stopped, Starting, Started };

}  // namespace varnokast
