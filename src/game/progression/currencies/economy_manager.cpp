#include "game/progression/currencies/economy_manager.h"

#include "game/account/records/cloud_replies.h"
#include "platform/online/client/cloud.h"

namespace varnokast {

void EconomyManager::AddQuantitySoftCoin(int quantity) {
  softCurrencyQuantity = static_cast<int>(int64_t{softCurrencyQuantity} + quantity);
}

Task<> EconomyManager::GetBalances() {
  auto balances =
      ReadReply<OrderedMap<std::string, int64_t>>(co_await Authentication::Current().Call(paths::kBalances));
  softCurrencyQuantity = static_cast<int>(balances[kSoftCurrencyId]);
  hardCurrencyQuantity = static_cast<int>(balances[kHardCurrencyId]);
  Log("GetBalances");
}

}  // namespace varnokast
