/*
 * Sorts villager ids into three lists by what they gather, shows the length of each, and selects a
 * whole list on request while moving the camera to it. Adding goes through RemoveVillager first,
 * which keeps an id from standing in two lists or twice in one. Removed units leave the same way
 * while the battle link is open.
 */
#include "game/battle_ui/villagers/container_villagers_work_count.h"

#include "game/battle_ui/selection/units_selection.h"
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/core/scriptable_value.h"
#include "game/units/entity/unit.h"
#include "game/world/nature/nature_resource_type.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ContainerVillagersWorkCount::OnEnable() {
  removals.Start(RegistryWatch::Change::UnitRemoved, {this, &ContainerVillagersWorkCount::OnUnitRemoved});
}

void ContainerVillagersWorkCount::OnUnitRemoved(uint16_t unitBattleId) {
  if (BattleLinkIsOpen()) RemoveVillager(unitBattleId);
}

void ContainerVillagersWorkCount::AddVillagerWork(uint16_t unitBattleId, NatureResourceType resource) {
  // Without this a villager who goes from wood to gold would count in both.
  RemoveVillager(unitBattleId);
  if (GetIfNatureResourceTypeIsWood(resource)) listVillagersWorkInWood.push_back(unitBattleId);
  if (GetIfNatureResourceTypeIsGold(resource)) listVillagersWorkInGold.push_back(unitBattleId);
  if (GetIfNatureResourceTypeIsFood(resource)) listVillagersWorkInFood.push_back(unitBattleId);
  ShowCounts();
}

void ContainerVillagersWorkCount::RemoveVillager(uint16_t unitBattleId) {
  // The villager's present group is not recorded, so all three lists are searched.
  for (auto* group : {&listVillagersWorkInWood, &listVillagersWorkInGold, &listVillagersWorkInFood})
    std::erase(*group, unitBattleId);
  ShowCounts();
}

void ContainerVillagersWorkCount::ShowCounts() {
  textVillagerQuantityWorkInWood->SetNumber(std::ssize(listVillagersWorkInWood));
  textVillagerQuantityWorkInGold->SetNumber(std::ssize(listVillagersWorkInGold));
  textVillagerQuantityWorkInFood->SetNumber(std::ssize(listVillagersWorkInFood));
}

void ContainerVillagersWorkCount::Select(const std::vector<uint16_t>& group, ScriptableEventEmpty& notice) {
  SelectVillagers(group);
  CameraToVillagersWork(group);
  PlayClick();
  notice.ExecuteEvent();
}

void ContainerVillagersWorkCount::CameraToVillagersWork(const std::vector<uint16_t>& group) {
  // An empty group leaves the camera where it is, though Select still plays the click and raises
  // the notice.
  if (group.empty()) return;
  const Vec3 first = FindUnit(group.front())->Position();
  // The box starts at the first villager with no size, so the map's origin is not drawn into it.
  Bounds spread{first, {}};
  for (const uint16_t id : group) spread.Enclose(FindUnit(id)->Position());
  // Compares half diagonals: a group with extents 6 and 8 on level ground measures 10, so a view
  // measuring 12 centres on the group and one measuring 9 goes to its first villager. The middle
  // of a scattered group might show nobody.
  const bool fitsInView = Length(spread.extents) <= Length(CameraRenderBoundsXZ::Instance->BoundsRender().extents);
  svActualCameraPositionTarget->SetValue(fitsInView ? spread.center : first);
}

}  // namespace varnokast
