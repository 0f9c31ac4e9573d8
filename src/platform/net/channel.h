#pragma once

#include <cstdint>

namespace varnokast {

enum class Channel : uint8_t {
  Reliable,  ///< Everything arrives, once and in order.
  Unreliable,  ///< A packet may be lost or overtaken.
};

}  // namespace varnokast
