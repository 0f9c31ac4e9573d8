/*
 * Carries a villager's load to one of his own player's storages and empties it into that player's
 * resources. CouDeliver picks the nearest storage, walks to a spot at its wall and asks
 * IsBesideStorage at intervals until the load can be handed over. The storage can vanish and the
 * spot can be taken meanwhile, so both are checked again on the way.
 */
#include "game/battle_setup/players/player_objects.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/building_colliders.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/units/entity/unit.h"
#include "game/units/villagers/unit_behaviour_villager.h"
#include "platform/navigation/graph/grid_graph.h"
#include "platform/navigation/navigation.h"

namespace varnokast {

Sequence UnitBehaviourVillager::CouDeliver() {
  constexpr float kPatience = 4;  // seconds of standing still
  constexpr float kStill = 0.005f;  // metres in a frame

  Ref<Building> storage;
  while (!(storage = NearestStorage())) co_await Seconds(Rng().Range(0.25f, 1.0f));
  refUnit->SetPositionToMove(ComputePositionMoreNearToResourceStorage(*storage));
  co_await NextFrame();

  // Ends without a delivery if the storage is gone; the backpack stays full, so later work can
  // lead here again. Standing time adds up over the whole walk: at 0.02 seconds a frame, 200 still
  // frames use up the patience.
  for (float stoppedFor = 0; storage;) {
    if (IsBesideStorage()) co_return DeliverAllResourcesOfBackpack();
    if (stoppedFor >= kPatience) co_return SetBehaviourIdle(Position());
    // Others hold the spot that he chose.
    if (AtEndOfPath()) refUnit->SetPositionToMove(ComputePositionMoreNearToResourceStorage(*storage), true);
    for (int frames = Rng().Range(13, 15); frames > 0; --frames) {
      const Vec3 before = Position();
      co_await NextFrame();
      if (DistanceXZ(before, Position()) <= kStill) stoppedFor += Time::Delta();
    }
  }
}

bool UnitBehaviourVillager::IsOwnStorage(const Building& building) const {
  return building.GetObject().tag == TagResourceStorageToDelivery();
}

Ref<Building> UnitBehaviourVillager::NearestStorage() const {
  std::vector<Ref<Building>> buildings =
      DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(PlayerIdLogin());
  std::erase_if(buildings, [this](const Ref<Building>& building) { return !IsOwnStorage(*building); });
  return ExtensionDistances::GetComponentMoreNearToPositionXZ(Position(), buildings);
}

Vec3 UnitBehaviourVillager::ComputePositionMoreNearToResourceStorage(const Building& storage) const {
  constexpr float kSpread = 35;  // degrees
  const Navigation& navigation = *Navigation::Instance;
  // Villagers from one side spread along the wall, as each direction is turned by up to 35
  // degrees. Extents of 3 and 4 give a radius of 5, enough to reach the corners before
  // ClosestPoint pulls the point back.
  const Vec3 side = AngleAxis(Rng().Range(-kSpread, kSpread), kUp) * Normalized(Position() - storage.Position());
  const Vec3 wall =
      storage.boundsBuilding.ClosestPoint(storage.Position() + side * Length(XZ(storage.boundsBuilding.extents)));
  const auto node = navigation.Graph().NearestNode(wall, {.tagMask = 1u << navigation.TagNamed("AroundStorage")});
  return node ? node->position : Position();
}

// Accepts whichever own storage is in reach, not just the one he set out for.
bool UnitBehaviourVillager::IsBesideStorage() const {
  constexpr float kReach = 1.5f;
  std::array<Collider*, 20> buffer;
  return std::ranges::any_of(OverlapSphere(Position(), kReach, LayerMaskBuildingsOwn(), buffer),
                             [this](const Collider* hit) {
                               const Building* building = DictionaryColliderBuilding::Instance->GetComponent(hit);
                               return building && IsOwnStorage(*building);
                             });
}

void UnitBehaviourVillager::DeliverAllResourcesOfBackpack() {
  // Emptied before the event is raised, so a listener that reads Backpack() finds it empty.
  const ResourceAmounts load = std::exchange(backpack, {});
  Player().RefPlayerResources->AddResourcesQuantity(load);
  OnResourceDelivered.Raise(load);
  RpcDeliverBackpack();
}

}  // namespace varnokast
