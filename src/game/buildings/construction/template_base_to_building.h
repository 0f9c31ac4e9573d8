#pragma once

#include "game/buildings/economy/resource_amounts.h"
#include "game/core/scriptable_event.h"
#include "platform/base/geometry.h"
#include "platform/net/remote_call.h"
#include "platform/net/synced.h"

namespace varnokast {

class BoxCollider;
class Building;
class SOBuildingCreateCost;
struct PlayerObjects;

/// A construction site: a building that is paid for and waits for its first villager. It ends as that building, or
/// with a full refund. What a phone shows of it is its ConstructionSiteView.
class TemplateBaseToBuilding : public NetworkBehaviour {
 public:
  Ref<BoxCollider> boxCollider;
  LayerMask layerMaskBuildingObstacles;
  Ref<ScriptableEventUshort> seBuildingIdAddedInServer;
  /// The footprint of the building to come.
  Bounds boundsTemplateBaseToBuilding;

  /// Raised on the owner's phone when another building has taken the place.
  Event<> onDisplaced;

  ClientCall<> RpcNotifyToPlayerBuildingCanceledByAnotherBuildingConstructionInThisBounds{
      this, &TemplateBaseToBuilding::TellDisplaced};
  ServerCall<> RpcCancelBuilding{this, &TemplateBaseToBuilding::DestroyAndCancelBuilding, {.ownerOnly = true}};

  uint8_t BuildingCreateCostId() const { return createCostId.Get(); }
  const std::string& PlayerIdLogin() const { return playerIdLogin.Get(); }
  uint8_t PlayerTeamId() const { return playerTeamId.Get(); }
  Vec3 WorldPosition() const { return Position(); }
  /// Empty on a spectator that has no catalogue yet.
  Ref<SOBuildingCreateCost> Cost() const;

  // For the server.

  /// Before the spawn.
  void Setup(const SOBuildingCreateCost& cost, const PlayerObjects& owner);
  /// Ends the site. Gives the new building, or nothing when others stand in the footprint.
  Ref<Building> VillagerWantStartToBuildThis();
  void DestroyAndCancelBuilding();

 private:
  void OnNetworkStart() override;
  void OnServerStart() override;
  void OnServerStop() override;
  void OnNetworkStop() override;
  void OnBuildingIdAddedInServer();
  void TellDisplaced() { onDisplaced.Raise(); }
  std::vector<Ref<Building>> BuildingsInTheWay() const;
  const PlayerObjects& Player() const;

  Synced<uint8_t> createCostId{this};
  Synced<std::string> playerIdLogin{this};
  Synced<uint8_t> playerTeamId{this};
  ResourceAmounts paid;

  AUTHORED(TemplateBaseToBuilding, NetworkBehaviour,
           (boxCollider, layerMaskBuildingObstacles, seBuildingIdAddedInServer))
};

}  // namespace varnokast
