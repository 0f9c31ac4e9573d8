#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"

namespace varnokast {

/// Enters a player in the registry of each peer on which his objects start. It comes first among them, so that the
/// others find his record from their own start on.
class AddNewPlayerToWorld : public NetworkBehaviourReconnect {
 public:
  Synced<uint8_t> InitialPlayerIdCount{this};

 protected:
  virtual PlayerObjects MakeRecord() const;

 private:
  void OnNetworkStart() override;

  Ref<PlayerPopulation> refPlayerPopulation;
  Ref<PlayerResources> refPlayerResources;
  Ref<DictionaryTechnologiesPlayer> refDictionaryTechnologiesPlayer;
  Ref<BuildingCreation> refBuildingCreation;
  Ref<PlayerUnitCreationQuantity> refPlayerUnitCreationQuantity;
  Ref<PlayerCosmeticsEquipablesInBattle> refPlayerCosmeticsEquipablesInBattle;
  Ref<PlayerQuestManagerInBattle> refPlayerQuestManagerInBattle;
  Ref<PlayerSendCommandsToServerManager> refPlayerSendCommandsToServerManager;

  AUTHORED(AddNewPlayerToWorld, NetworkBehaviourReconnect,
           (refPlayerPopulation, refPlayerResources, refDictionaryTechnologiesPlayer, refBuildingCreation,
            refPlayerUnitCreationQuantity, refPlayerCosmeticsEquipablesInBattle, refPlayerQuestManagerInBattle,
            refPlayerSendCommandsToServerManager))
};

}  // namespace varnokast
