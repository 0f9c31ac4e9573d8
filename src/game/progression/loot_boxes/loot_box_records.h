#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/describe.h"
#include "platform/scene/object.h"

namespace varnokast {
class SOObject;
}  // namespace varnokast

namespace varnokast {

/// An object that a chest may hold, by the inventory id of what it gives. The services read the same tables, so the
/// object itself is not written in them: the game finds it by its id.
struct WrapperRewardObject {
  float possibility = 0;  ///< 0 to 1
  std::string objectCloudInventoryId;
  Ref<SOObject> soObject;  ///< on the phone, once the chests are listed
  RECORD(WrapperRewardObject, (possibility, objectCloudInventoryId))
};

struct WrapperRewardSoftCurrency {
  float possibilityToWinCurrency = 0;  ///< 0 to 1
  uint16_t minQuantity = 0;
  uint16_t maxQuantity = 0;
  RECORD(WrapperRewardSoftCurrency, (possibilityToWinCurrency, minQuantity, maxQuantity))
};

struct WrapperRewardHardCurrency {
  float possibilityToWinCurrency = 0;  ///< 0 to 1
  uint16_t minQuantity = 0;
  uint16_t maxQuantity = 0;
  RECORD(WrapperRewardHardCurrency, (possibilityToWinCurrency, minQuantity, maxQuantity))
};

/// One draw of a chest: each object and each currency is won, or not, on its own chance.
struct WrapperLootBoxRewards {
  std::vector<WrapperRewardObject> arrayWrapperRewardObject;
  WrapperRewardSoftCurrency wrapperRewardSoftCurrency;
  WrapperRewardHardCurrency wrapperRewardHardCurrency;
  RECORD(WrapperLootBoxRewards, (arrayWrapperRewardObject, wrapperRewardSoftCurrency, wrapperRewardHardCurrency))
};

struct WrapperItemWon {
  std::string objectCloudInventoryId;
  uint16_t quantity = 0;
  RECORD(WrapperItemWon, (objectCloudInventoryId, quantity))
};

/// What one chest gave.
struct WrapperItemsGetFromLootBox {
  std::vector<WrapperItemWon> listWrapperItemsWon;
  uint16_t bonusRewardSoftCurrency = 0;
  uint16_t bonusRewardHardCurrency = 0;
  RECORD(WrapperItemsGetFromLootBox, (listWrapperItemsWon, bonusRewardSoftCurrency, bonusRewardHardCurrency))
};

}  // namespace varnokast
