#pragma once

#include <cstdint>

#include "platform/base/describe.h"

namespace varnokast {

/// What is paid, "by" what is received.
enum class TradeType : uint8_t { GoldByFood = 1, GoldByWood = 2, FoodByGold = 4, WoodByGold = 8 };
DESCRIBE_ENUM(TradeType, GoldByFood, GoldByWood, FoodByGold, WoodByGold)

}  // namespace varnokast
