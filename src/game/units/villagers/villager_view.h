#pragma once

#include "game/units/behaviours/unit_behaviours.h"
#include "game/world/nature/nature_resource_type.h"
#include "platform/net/network_behaviour.h"

namespace varnokast {

class BackpackDeliverAnimation;
class UnitVillager;
class UnitVillagerAnimationController;

/// What a villager holds and carries for one resource.
struct VillagerGear {
  NatureResourceType kind = NatureResourceType::None;
  Ref<SceneObject> tool;
  Ref<SceneObject> backpack;
  Ref<BackpackDeliverAnimation> backpackDeliverAnimation;

  RECORD(VillagerGear, (kind, tool, backpack, backpackDeliverAnimation))
};

/// What a phone shows of a villager's work, on his model and, for his owner, in the HUD's counters and route marks.
class VillagerView : public NetworkBehaviour {
 private:
  void OnClientStart() override;
  void ShowBehaviour(UnitBehaviours behaviour) const;
  void ShowWork(NatureResourceType kind) const;
  void ShowBackpack(NatureResourceType kind) const;
  void ShowDelivery() const;
  Sequence CouCheckForBuildingAtPosition(Vec3 position);

  Ref<UnitVillager> refUnitVillager;
  Ref<UnitVillagerAnimationController> refUnitVillagerAnimationController;
  std::vector<VillagerGear> gear;

  AUTHORED(VillagerView, NetworkBehaviour, (refUnitVillager, refUnitVillagerAnimationController, gear))
};

/// Shows one of its object's children, chosen at random.
class VillagerHeadRandomize : public Component {
 private:
  void OnEnable() override;

  AUTHORED(VillagerHeadRandomize, Component, ())
};

}  // namespace varnokast
