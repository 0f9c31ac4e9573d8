#include "game/progression/currencies/economy_manager.h"

#include "game/account/records/cloud_replies.h"
#include "game/progression/tech_tree/tech_tree_records.h"
#include "platform/online/client/cloud.h"

namespace varnokast {

void EconomyManager::RequestUpdate() {
  seUpdateSoftCoinQuantity->ExecuteEvent(softCurrencyQuantity);
  seUpdateHardCoinQuantity->ExecuteEvent(hardCurrencyQuantity);
}

bool EconomyManager::Consume(int& balance, int quantity, ScriptableEventInt& told) {
  if (!Have(balance, quantity)) return false;
  balance = static_cast<int>(int64_t{balance} - quantity);
  told.ExecuteEvent(balance);
  return true;
}

void EconomyManager::Add(int& balance, int quantity, ScriptableEventInt& told) {
  // Credits are not bounded here: the services keep balances within what this copy holds.
  balance = static_cast<int>(int64_t{balance} + quantity);
  told.ExecuteEvent(balance);
}

Task<> EconomyManager::GetBalances() {
  auto balances =
      ReadReply<OrderedMap<std::string, int64_t>>(co_await Authentication::Current().Call(paths::kBalances));
  // The copy keeps the low 32 bits, as the services never hold more.
  for (const auto& [currency, balance] : balances) {
    if (currency == kHardCurrencyId) {
      hardCurrencyQuantity = static_cast<int>(static_cast<uint32_t>(balance));
      seUpdateHardCoinQuantity->ExecuteEvent(hardCurrencyQuantity);
    } else if (currency == kSoftCurrencyId) {
      softCurrencyQuantity = static_cast<int>(static_cast<uint32_t>(balance));
      seUpdateSoftCoinQuantity->ExecuteEvent(softCurrencyQuantity);
    }
  }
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
