#include "game/progression/currencies/economy_manager.h"

#include "game/account/records/cloud_replies.h"
#include "game/progression/tech_tree/tech_tree_records.h"
#include "platform/online/client/cloud.h"

namespace varnokast {

bool EconomyManager::Consume(int& balance, int quantity) {
  if (!Have(balance, quantity)) return false;
  balance = static_cast<int>(int64_t{balance} - quantity);
  return true;
}

Task<> EconomyManager::GetBalances() {
  auto balances =
      ReadReply<OrderedMap<std::string, int64_t>>(co_await Authentication::Current().Call(paths::kBalances));
  // The copy keeps the low 32 bits, as the services never hold more.
  softCurrencyQuantity = static_cast<int>(static_cast<uint32_t>(balances[kSoftCurrencyId]));
  hardCurrencyQuantity = static_cast<int>(static_cast<uint32_t>(balances[kHardCurrencyId]));
  Log("GetBalances");
}

Task<> EconomyManager::CloudCodeClaimx2SoftHardCurrency() {
  try {
    const auto reply = co_await CallCloudScript<CloudCodeGenericResponse>("Claimx2SoftHardCurrency");
    Log("CloudCodeClaimx2SoftHardCurrency : {}", reply.response);
  } catch (const ServiceError& error) {
    // A reward that the services did not pay, such as a tier won again, has nothing to double there.
    Log("CloudCodeClaimx2SoftHardCurrency : {} {}", error.reason, error.what());
  }
}

Task<> EconomyManager::CloudCodeAddSoftHardCurrencysToPlayerForTest() {
  co_await CallCloudScript<CloudCodeGenericResponse>("AddSoftHardCurrencysToPlayerForTest");
  co_await GetBalances();
}

}  // namespace varnokast
