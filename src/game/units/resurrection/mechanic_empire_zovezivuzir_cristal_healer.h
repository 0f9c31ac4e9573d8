#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"

namespace varnokast {

/// Heals the units of its owner that stand near, once its building is finished.
class MechanicEmpireZovezivuzirCristalHealer : public NetworkBehaviourReconnect {
 public:
  float healthTickSecondsInterval = 2;
  int16_t quantityHealthByTick = 40;
  float captureHealingRange = 0;  ///< metres

 private:
  void OnCreate() override;
  void OnServerStart() override { StartSequence(CouHeal()); }
  Sequence CouHeal();

  AUTHORED(MechanicEmpireZovezivuzirCristalHealer, NetworkBehaviourReconnect,
           (healthTickSecondsInterval, quantityHealthByTick, captureHealingRange))
};

}  // namespace varnokast
