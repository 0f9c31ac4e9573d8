#pragma once

#include <cstdint>

namespace varnokast {

/// A price, a refund or a delivery.
struct ResourceAmounts {
  int16_t wood = 0;
  int16_t gold = 0;
  int16_t food = 0;

  bool operator==(const ResourceAmounts&) const = default;
};

/// Of a unit cost, a building cost or a technology.
template <class Priced>
ResourceAmounts PriceOf(const Priced& asset) {
  return {asset.woodCost, asset.goldCost, asset.foodCost};
}

}  // namespace varnokast
