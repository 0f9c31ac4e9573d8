#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "platform/base/geometry.h"
#include "platform/net/remote_call.h"
#include "platform/net/synced.h"

namespace varnokast {

class BuildingQueuesHandle;
class Collider;
class DictionaryTechnologiesPlayer;
class HealthPointsComponent;
class Model;
class PlayerResources;
class SOBuilding;
class SOBuildingCreateCost;
class SOUnitBattle;
class SOUnitCreateCost;
class Unit;
struct PlayerObjects;
enum class UnitBehaviours : uint16_t;

/// A placed building: its state and the server's rules for it. What a phone shows of it is its BuildingView.
class Building : public NetworkBehaviourReconnect {
 public:
  Ref<SOBuilding> soBuilding;
  /// The footprint. Content gives its extents; its centre is set, to whole metres, when it starts on the network.
  Bounds boundsBuilding;
  bool buildingIsObstacle = true;
  bool cleanNatureDecorationInBounds = true;
  /// The server's queries use only the first; the others are for a finger to hit.
  std::vector<Ref<Collider>> arrayBuildingColliders;
  /// The stages of its construction, from the foundation to the finished building.
  std::vector<Ref<SceneObject>> arrayContructionLevel;
  int16_t costAmountWoodRepairPerTick = 2;
  int16_t amountHealthRepairPerTick = 150;

  /// It holds a place in its owner's count for its cost, and gives that back when it goes.
  bool countsTowardsLimit = false;

  Event<Unit&> OnUnitCreatedServerSide;
  // For its view, on clients.
  Event<> onStageChanged;
  Event<> onFinished;
  Event<> onSelectedChanged;
  Event<bool> onRallyPointChanged;  ///< whether it was ordered, and not just previewed
  Event<uint8_t> onDiscoveredByTeam;

  ServerCall<> RpcDestroyBuildingFromClient{this, &Building::DestroyAtOwnersRequest, {.ownerOnly = true}};
  ServerCall<Vec3> RpcSetPositionToAction{this, &Building::OrderRallyPoint, {.ownerOnly = true, .runLocally = true}};
  /// Shows it through the fog to a team whose construction site it blocked.
  ObserversCall<uint8_t> RpcDiscoverBuildingInFogWarBecauseIsObstacleToOtherPlayerBuild{this, &Building::Discover};

  /// For the server: a new building that is ready to be spawned for its owner's connection.
  static Building& Create(const SOBuildingCreateCost& cost, Vec3 position, const PlayerObjects& owner);

  uint16_t BuildingBattleId() const { return battleId.Get(); }
  uint8_t BuildingCreateCostId() const { return createCostId.Get(); }
  uint8_t SoBuildingTypeId() const { return typeId.Get(); }
  float BuildTime() const { return buildTime.Get(); }
  bool ConstructionBuildingFinished() const { return finished.Get(); }
  uint8_t ConstructionLevelIndex() const { return stage.Get(); }
  bool BuildingNeedsReparation() const;
  Vec3 WorldPosition() const { return Position(); }
  /// Empty for a building that neither sees nor fights.
  Ref<SOUnitBattle> SoUnitBattleInsideBuilding() const;

  HealthPointsComponent& RefHealthPointsComponent() const;
  /// Empty where the building has no queues on this peer.
  Ref<BuildingQueuesHandle> RefBuildingQueuesHandle() const;
  PlayerResources& RefPlayerResources() const;
  DictionaryTechnologiesPlayer& RefDictionaryTechnologiesPlayer() const;

  // These also work on a template.
  SceneObject& GetGameObjectBuildingAtLastLevel() const {
    return *arrayContructionLevel.at(arrayContructionLevel.size() - 1);
  }
  Ref<Model> GetMeshBuildingAtLastLevel() const;
  /// The footprint that it would have at that place.
  Bounds FootprintAt(Vec3 position) const;

  // The local player's selection.

  bool BuildingIsSelected() const { return selected; }
  void Select() { SetBuildingIsSelected(true); }
  void Deselect() { SetBuildingIsSelected(false); }
  void SetBuildingIsSelected(bool value);

  // For the server.

  /// One villager's second of work. False tells him to stop: there is nothing to do, or no wood to repair with.
  bool BuildOrRepairBuilding();
  /// Completes it at once, before or after the spawn.
  void SetFullBuilded();
  /// Whether this is the hit that destroyed it.
  bool RemoveHealthPoints(int16_t damage);
  void DestroyBuilding();

  // Its rally point, and the units that it delivers.

  Vec3 PositionToSpawn() const { return positionToSpawn; }
  /// Moves the rally point on this peer only.
  void SetPositionToAction(Vec3 position);
  Vec3 ComputePositionToSpawnUnit() const;
  /// At the edge nearest the rally point, to which the unit then walks. Neither form pays or tests limits.
  void CreateUnitFromSoUnitCreateCostId(uint8_t costId);
  void CreateUnitFromSoUnitCreateCostId(uint8_t costId, Vec3 position, UnitBehaviours initialBehaviour);

 protected:
  void OnNetworkStart() override;
  void OnServerStart() override;
  void OnServerStop() override;
  void OnNetworkStop() override;

 private:
  std::span<const Ref<Collider>> RegisteredColliders() const;
  void QueueFootprintWalkability(bool walkable) const;
  void SetupHealth(bool complete);
  void AddHealth(int16_t amount);
  void GrantFinishingTechnologies() const;
  void OnTechnologyResearchedImproveHealthPoints(uint16_t id, bool researched);
  void OnDeathByLoseAllHealthPoints();
  void OnStageChanged(uint8_t previous, uint8_t next, bool asServer);
  void OnFinishedChanged(bool previous, bool next, bool asServer);
  void DestroyAtOwnersRequest();
  void Discover(uint8_t teamId) { onDiscoveredByTeam.Raise(teamId); }
  void OrderRallyPoint(Vec3 position);
  void DeliverUnit(uint8_t costId, Vec3 position, Vec3 destination, std::optional<UnitBehaviours> initialBehaviour);

  Synced<uint8_t> stage{this, &Building::OnStageChanged};
  Synced<uint16_t> battleId{this};
  Synced<uint8_t> createCostId{this};
  Synced<float> buildTime{this, {.initial = 1}};
  Synced<bool> finished{this, &Building::OnFinishedChanged};
  Synced<uint8_t> typeId{this};

  mutable Ref<HealthPointsComponent> refHealthPointsComponent;
  int16_t amoutHealthBuildPerTick = 0;
  Vec3 positionToSpawn;
  bool selected = false;

  AUTHORED(Building, NetworkBehaviourReconnect,
           (soBuilding, boundsBuilding, buildingIsObstacle, cleanNatureDecorationInBounds, arrayBuildingColliders,
            arrayContructionLevel, costAmountWoodRepairPerTick, amountHealthRepairPerTick))
};

}  // namespace varnokast
