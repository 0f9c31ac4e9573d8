#pragma once

#include "game/core/persistent.h"
#include "game/core/scriptable_event.h"

namespace varnokast {

/// The game's copy of the two balances. It is read from the services at sign-in; after that only the copy changes.
class EconomyManager : public Persistent<EconomyManager> {
 public:
  Ref<ScriptableEventEmpty> sePlayerLoginSuccess;

  int SoftCurrencyQuantity() const { return softCurrencyQuantity; }
  int HardCurrencyQuantity() const { return hardCurrencyQuantity; }
  void AddQuantitySoftCoin(int quantity);

  Task<> GetBalances();

 private:
  void OnKept() override { sePlayerLoginSuccess->Subscribe({this, &EconomyManager::GetBalances}); }

  int softCurrencyQuantity = 0;
  int hardCurrencyQuantity = 0;

  AUTHORED(EconomyManager, Persistent, (sePlayerLoginSuccess))
};

}  // namespace varnokast
