/*
 * Holds the state and the sequences of a villager's tasks, which the server runs. Gathering and
 * delivering share the backpack, the resource kind, the target and its last position, so an entry
 * method has to leave these consistent before it starts a sequence. Clients learn of the work
 * through the observers' calls and the synced grabbing flag, whose handlers raise the client
 * events that a view can listen to.
 */
#pragma once

#include "game/buildings/economy/resource_amounts.h"
#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/entity/technology_subscriptions.h"
#include "game/world/nature/nature_resource_type.h"
#include "platform/base/geometry.h"

namespace varnokast {

class Building;
class TemplateBaseToBuilding;
class WorldResource;

/// A villager's gathering, delivering, building and repairing, on the server. Phones show it through a VillagerView.
class UnitBehaviourVillager : public UnitBehaviour {
 public:
  // Limits the overlap query in ResourcesInReach.
  LayerMask layerMaskResources;
  LayerMask layerMaskTemplateBaseToBuilding;
  /// Raised on the server.
  Event<ResourceAmounts> OnResourceDelivered;

  // Raised on clients.
  Event<bool> onGrabbingChanged;
  Event<NatureResourceType> onWorkBegan;
  // Raised when the load reaches the limit, not at each grab.
  Event<NatureResourceType> onBackpackFilled;
  Event<> onBackpackDelivered;

  ObserversCall<> RpcDeliverBackpack{this, &UnitBehaviourVillager::ShowDelivery};
  ObserversCall<NatureResourceType> RpcPlayAnimationCollectResource{this, &UnitBehaviourVillager::ShowWork};
  ObserversCall<NatureResourceType> RpcEnableBackpack{this, &UnitBehaviourVillager::ShowBackpack};

  // For the server.
  NatureResourceType ActualCollectResource() const { return actualCollectResource; }
  ResourceAmounts Backpack() const { return backpack; }
  // The limit covers the three resources together: 2 wood and 3 food fill a backpack of 5.
  bool CanCollectMoreResources() const {
    return backpack.wood + backpack.gold + backpack.food < maxQuantityResourcesCollected;
  }
  void BackToWork();

 private:
  void OnServerStart() override;
  void OnServerStop() override { subscriptions.Clear(); }

  void EnterToBehaviourIdle(Vec3 position) override;
  void EnterToBehaviourMoveToPosition(Vec3 position) override;
  void EnterToBehaviourMoveToPositionAttacking(Vec3 position) override { EnterToBehaviourMoveToPosition(position); }
  // Ignores the position, because the work goes by refWorldResourceTarget.
  void EnterToBehaviourWork(Vec3) override { Run(CouBehaviourWork()); }
  void EnterToBehaviourBuild(Vec3 position) override { Run(CouBehaviourBuild(position)); }
  void EnterToBehaviourRunToDeath() override;
  bool AtEndOfPath() const;

  // Gathering
  static NatureResourceType GetActualCollectResourceFromWorldPosition(Vec3 position);
  Sequence CouBehaviourMoveToPosition();
  Sequence CouChooseResourceBeside();
  Sequence CouBehaviourWork();
  Sequence CouCollectResource();
  Sequence CouFindMore();
  std::vector<Ref<WorldResource>> ResourcesInReach() const;
  bool GetIfUnitCollisionWithActualCollectResource() const;

  // Delivering
  Sequence CouDeliver();
  // The player's number is part of the tag, so other players' storages do not match: number 2
  // gives "ResourceStorage2".
  std::string TagResourceStorageToDelivery() const { return fmt::format("ResourceStorage{}", PlayerIdCount()); }
  bool IsOwnStorage(const Building& building) const;
  Ref<Building> NearestStorage() const;
  Vec3 ComputePositionMoreNearToResourceStorage(const Building& storage) const;
  bool IsBesideStorage() const;
  void DeliverAllResourcesOfBackpack();

  // Building
  Sequence CouBehaviourBuild(Vec3 position);
  Sequence CouApproach(Ref<Component> target, Bounds bounds, float margin);
  Sequence CouWorkOn(Ref<Building> building);
  Ref<TemplateBaseToBuilding> OwnSiteAt(Vec3 position, float radius) const;
  // Measured on the ground to the nearest point of the box, so it is 0 for a villager inside it.
  float DistanceTo(const Bounds& bounds) const { return DistanceXZ(Position(), bounds.ClosestPoint(Position())); }
  void TakeNextTask();

  void ShowDelivery() { onBackpackDelivered.Raise(); }
  void ShowWork(NatureResourceType kind) { onWorkBegan.Raise(kind); }
  void ShowBackpack(NatureResourceType kind) { onBackpackFilled.Raise(kind); }
  void OnGrabbingChanged(bool, bool next, bool asServer) {
    // The change is also reported for the server's side, which is skipped here to keep the event
    // to clients.
    if (!asServer) onGrabbingChanged.Raise(next);
  }

  Synced<bool> grabbingResource{this, &UnitBehaviourVillager::OnGrabbingChanged};

  // The handlers capture this object, so they are cleared when the server stops.
  TechnologySubscriptions subscriptions;
  // This and the next two are defaults, replaced in OnServerStart and then raised or lowered by
  // technologies.
  int maxQuantityResourcesCollected = 5;
  float intervalTimeToCollectEachResource = 1;  ///< seconds
  int quantityResourceCollectedByIntervalTime = 1;

  ResourceAmounts backpack;
  NatureResourceType actualCollectResource = NatureResourceType::None;
  // Null while he has yet to choose one, and the signal for CouBehaviourWork to stop and search.
  Ref<WorldResource> refWorldResourceTarget;
  // Outlives the target, as the starting point of the next search.
  Vec3 lastPositionWorldResourceTarget;

  AUTHORED(UnitBehaviourVillager, UnitBehaviour, (layerMaskResources, layerMaskTemplateBaseToBuilding))
};

}  // namespace varnokast
