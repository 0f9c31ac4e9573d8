#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "platform/net/remote_call.h"
#include "platform/net/synced_map.h"

namespace varnokast {

class SOBuildingCreateCost;
class TemplateBaseToBuilding;

/// Takes one player's requests for new buildings, and counts the sites and buildings that he has of each cost.
class BuildingCreation : public NetworkBehaviourReconnect {
 public:
  Ref<TemplateBaseToBuilding> prefabTemplateBaseToBuilding;
  LayerMask layerMaskBuildObstacles;
  /// Raised on the owner's phone when a count changes.
  Event<> OnDictionaryBuildReachLimitUpdatedClient;

  // Both take the cost's id, then x and z in whole metres.
  /// Starts the building itself, with no site. No control sends it.
  ServerCall<uint8_t, uint8_t, uint8_t> RpcCreateBuilding{this, &BuildingCreation::CreateBuilding, {.ownerOnly = true}};
  ServerCall<uint8_t, uint8_t, uint8_t> RpcCreateTemplateBaseToBuilding{
      this, &BuildingCreation::CreateSite, {.ownerOnly = true}};

  uint8_t GetQuantityBuildedOfBuildingCreateCostFromId(uint8_t costId) const;
  bool IsAtLimit(const SOBuildingCreateCost& cost) const;

  // For the server.
  void OnTemplateBaseToBuildingAddedInServer(uint8_t costId) { Count(costId, 1); }
  void OnTemplateBaseToBuildingRemovedInServer(uint8_t costId) { Count(costId, -1); }

 private:
  void CreateBuilding(uint8_t costId, uint8_t x, uint8_t z);
  void CreateSite(uint8_t costId, uint8_t x, uint8_t z);
  bool MayRequest(uint8_t costId, Vec3 position) const;
  bool CanAfford(const SOBuildingCreateCost& cost) const;
  void Count(uint8_t costId, int change);
  void OnCountChanged(SyncChange change, uint8_t costId, uint8_t quantity, bool asServer);

  SyncedMap<uint8_t, uint8_t> syncDictionarySOBuildingCreateCostId_quantityBuilded{this,
                                                                                   &BuildingCreation::OnCountChanged};

  AUTHORED(BuildingCreation, NetworkBehaviourReconnect, (prefabTemplateBaseToBuilding, layerMaskBuildObstacles))
};

}  // namespace varnokast
