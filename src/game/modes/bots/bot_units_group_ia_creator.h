#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/modes/bots/unit_group_behaviour.h"

namespace varnokast {

class BotUnitGroupIA;

/// Makes one computer player's groups.
class BotUnitsGroupIACreator : public NetworkBehaviourReconnect {
 public:
  /// For the server. Does nothing for `Passive` or without units.
  void CreateGroupIA(UnitGroupBehaviour behaviour, const OrderedSet<uint16_t>& unitBattleIds) const;

 private:
  Ref<BotUnitGroupIA> prefabBotUnitGroupIAAggresive;
  Ref<BotUnitGroupIA> prefabBotUnitGroupIADefensive;

  AUTHORED(BotUnitsGroupIACreator, NetworkBehaviourReconnect,
           (prefabBotUnitGroupIAAggresive, prefabBotUnitGroupIADefensive))
};

}  // namespace varnokast
