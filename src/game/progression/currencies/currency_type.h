/*
 * Tells the two currencies apart by fixed values, with their names described.
 */
#pragma once

#include "platform/base/describe.h"

namespace varnokast {

enum class CurrencyType : int32_t { SoftCurrency = 0, HardCurrency = 1 };
DESCRIBE_ENUM(CurrencyType, SoftCurrency, HardCurrency)

}  // namespace varnokast
