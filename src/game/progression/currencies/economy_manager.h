#pragma once

#include "game/core/persistent.h"
#include "game/core/scriptable_event.h"
#include "game/progression/currencies/currency_type.h"

namespace varnokast {

/// The game's copy of the two balances. It is read from the services at sign-in; after that only the copy changes:
/// purchases lower it and arriving coins raise it. Each change is told on its currency's channel with the new balance.
class EconomyManager : public Persistent<EconomyManager> {
 public:
  Ref<ScriptableEventEmpty> sePlayerLoginSuccess;
  Ref<ScriptableEventInt> seUpdateSoftCoinQuantity;
  Ref<ScriptableEventInt> seUpdateHardCoinQuantity;

  int SoftCurrencyQuantity() const { return softCurrencyQuantity; }
  int HardCurrencyQuantity() const { return hardCurrencyQuantity; }
  int QuantityOf(CurrencyType currency) const {
    return currency == CurrencyType::HardCurrency ? hardCurrencyQuantity : softCurrencyQuantity;
  }

  /// Tells both balances on their channels, the soft one first.
  void RequestUpdate();
  bool HaveThisQuantitySoftCoin(int quantity) const { return Have(softCurrencyQuantity, quantity); }
  bool HaveThisQuantityHardCoin(int quantity) const { return Have(hardCurrencyQuantity, quantity); }
  /// Takes it from the copy only if the copy holds that much.
  bool ConsumeThisQuantitySoftCoin(int quantity) {
    return Consume(softCurrencyQuantity, quantity, *seUpdateSoftCoinQuantity);
  }
  bool ConsumeThisQuantityHardCoin(int quantity) {
    return Consume(hardCurrencyQuantity, quantity, *seUpdateHardCoinQuantity);
  }
  void AddQuantitySoftCoin(int quantity) { Add(softCurrencyQuantity, quantity, *seUpdateSoftCoinQuantity); }
  void AddQuantityHardCoin(int quantity) { Add(hardCurrencyQuantity, quantity, *seUpdateHardCoinQuantity); }
  bool Consume(CurrencyType currency, int quantity) {
    return currency == CurrencyType::HardCurrency ? ConsumeThisQuantityHardCoin(quantity)
                                                  : ConsumeThisQuantitySoftCoin(quantity);
  }
  void Add(CurrencyType currency, int quantity) {
    currency == CurrencyType::HardCurrency ? AddQuantityHardCoin(quantity) : AddQuantitySoftCoin(quantity);
  }

  Task<> GetBalances();
  /// Asks the services to pay the last reward again. The copy is credited by the coins of the rewards panel.
  Task<> CloudCodeClaimx2SoftHardCurrency();
  /// For developers: refused unless the services are set up to grant it.
  Task<> CloudCodeAddSoftHardCurrencysToPlayerForTest();

 private:
  void OnKept() override { sePlayerLoginSuccess->Subscribe({this, &EconomyManager::GetBalances}); }
  static bool Have(int balance, int quantity) { return int64_t{balance} - quantity >= 0; }
  static bool Consume(int& balance, int quantity, ScriptableEventInt& told);
  static void Add(int& balance, int quantity, ScriptableEventInt& told);

  int softCurrencyQuantity = 0;
  int hardCurrencyQuantity = 0;

  AUTHORED(EconomyManager, Persistent, (sePlayerLoginSuccess, seUpdateSoftCoinQuantity, seUpdateHardCoinQuantity))
};

}  // namespace varnokast
