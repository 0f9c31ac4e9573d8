/*
 * Keeps a set of selected buildings that may need work and sends a villager to the one at its
 * front. Selection events add and drop ids, the registry watch drops buildings that are removed,
 * and OnUpdate drops those that are finished and whole. The same set drives the button's look: its
 * opacity follows each change, while colour and shaking follow in the feedback loop.
 */
#include "game/battle_ui/villagers/button_call_villager_to_build.h"

#include "game/battle_ui/hud/alarm.h"
#include "game/battle_ui/villagers/choose_villager_to_build.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/selection/buildings_selection.h"
#include "game/units/villagers/unit_villager.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

void ButtonCallVillagerToBuild::OnEnable() {
  removals.Start(RegistryWatch::Change::BuildingRemoved, {this, &ButtonCallVillagerToBuild::Forget});
  selection = BuildingsSelection::Instance;
  selection->OnBuildingBattleIdSelected.Add({this, &ButtonCallVillagerToBuild::OnBuildingBattleIdSelected});
  selection->OnBuildingBattleIdDeselected.Add({this, &ButtonCallVillagerToBuild::Forget});
  StartSequence(CouFeedback());
}

void ButtonCallVillagerToBuild::OnDisable() {
  removals.Stop();
  StopAllSequences();
  // The selection may be gone before this button when the scene closes, and then there is nothing
  // to unsubscribe from.
  if (!selection) return;
  selection->OnBuildingBattleIdSelected.RemoveAllOf(this);
  selection->OnBuildingBattleIdDeselected.RemoveAllOf(this);
}

// Takes the id without looking at the building's state; OnUpdate drops it again if the building
// turns out to be sound.
void ButtonCallVillagerToBuild::OnBuildingBattleIdSelected(uint16_t buildingBattleId) {
  hashsetBuildingsThatNeedBuilded.insert(buildingBattleId);
  ShowNeed();
}

void ButtonCallVillagerToBuild::Forget(uint16_t buildingBattleId) {
  hashsetBuildingsThatNeedBuilded.erase(buildingBattleId);
  ShowNeed();
}

void ButtonCallVillagerToBuild::ShowNeed() {
  imageButtonCallVillagerToBuild->color.a = hashsetBuildingsThatNeedBuilded.empty() ? 0.5f : 1;
}

// Drops at most one building an update, because Forget changes the set that the search runs over.
// Three sound buildings are gone after three updates.
void ButtonCallVillagerToBuild::OnUpdate() {
  const auto sound = std::ranges::find_if(hashsetBuildingsThatNeedBuilded, [](uint16_t id) {
    const Ref<Building> building = FindBuilding(id);
    return building && building->ConstructionBuildingFinished() && !building->BuildingNeedsReparation();
  });
  if (sound != hashsetBuildingsThatNeedBuilded.end()) Forget(*sound);
}

void ButtonCallVillagerToBuild::SelectVillagerDoingNothingToBuilding() {
  // Only the front of the set is served, so pressing again calls for the same building until it
  // leaves the set.
  const Ref<Building> building =
      hashsetBuildingsThatNeedBuilded.empty() ? nullptr : FindBuilding(hashsetBuildingsThatNeedBuilded.front());
  if (!building) {
    TellPlayer(localizedStringNeedSelectValidBuildToRepair.Get());
  } else if (const Ref<UnitVillager> villager =
                 ChooseVillagerToBuild(building->PlayerIdCount(), building->Position())) {
    villager->RpcSetPositionToBuildBuildingClientSide(XZ(building->Position()));
  } else {
    TellPlayer(localizedStringNoVillagersToRepair.Get());
  }
}

Sequence ButtonCallVillagerToBuild::CouFeedback() {
  while (true) {
    // This assignment replaces the alpha too, so ShowNeed has to follow it to bring back the half
    // opacity of an idle button.
    imageButtonCallVillagerToBuild->color = hashsetBuildingsThatNeedBuilded.empty() ? kWhite : kAlarmColor;
    ShowNeed();
    if (!hashsetBuildingsThatNeedBuilded.empty()) co_await ShakeInAlarm(GetObject(), 10);
    co_await Seconds(1.5f);
  }
}

}  // namespace varnokast
