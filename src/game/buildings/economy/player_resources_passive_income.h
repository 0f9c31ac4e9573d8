#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"

namespace varnokast {

class SOTechnology;

/// Pays the PlayerResources on its object at intervals, on the server. Technologies raise the amounts, and lower them
/// again when they are taken back.
class PlayerResourcesPassiveIncome : public NetworkBehaviourReconnect {
 public:
  float intervalTimeToAddResources = 5;  ///< seconds
  int16_t quantityWoodPassiveIncome = 0;
  int16_t quantityGoldPassiveIncome = 0;
  int16_t quantityFoodPassiveIncome = 0;
  std::vector<Ref<SOTechnology>> soTechnologyToGetPassiveWoodIncome;
  std::vector<Ref<SOTechnology>> soTechnologyToGetPassiveGoldIncome;
  std::vector<Ref<SOTechnology>> soTechnologyToGetPassiveFoodIncome;

 private:
  void OnServerStart() override;
  void OnServerStop() override;
  void SuscribeToTechnologies();
  Sequence CouTechnologyToGetPassiveResourcesIncome();

  AUTHORED(PlayerResourcesPassiveIncome, NetworkBehaviourReconnect,
           (intervalTimeToAddResources, quantityWoodPassiveIncome, quantityGoldPassiveIncome, quantityFoodPassiveIncome,
            soTechnologyToGetPassiveWoodIncome, soTechnologyToGetPassiveGoldIncome, soTechnologyToGetPassiveFoodIncome))
};

}  // namespace varnokast
