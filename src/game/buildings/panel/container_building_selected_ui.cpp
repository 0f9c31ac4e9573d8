/*
 * Fills the panel of the selected building with buttons for its units, technologies and trades,
 * and keeps them in step with it. A selection arrives as a battle id, is turned into a building
 * and passes through Follow, which moves the listeners, and Rebuild, which replaces the buttons.
 * The end of construction and a technology leaving the queue lead back to Rebuild. Sections
 * without buttons are hidden in OnLateUpdate.
 */
#include "game/buildings/panel/container_building_selected_ui.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_ui/hints/animate_rect_transform_y.h"
#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/market/building_market.h"
#include "game/buildings/ordering/local_player.h"
#include "game/buildings/panel/button_create_new_unit_ui.h"
#include "game/buildings/panel/button_market_ui.h"
#include "game/buildings/panel/button_research_technology_ui.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/buildings/selection/buildings_selection.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/core/panels/message_panels.h"
#include "game/progression/tech_tree/tech_tree_in_battle.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ContainerBuildingSelectedUI::OnCreate() {
  // These values live outside the panel and could still hold what was last set, so both are
  // switched on afresh.
  svContainerBuildingSelectedUICanShowUnitToCreate->SetValue(true);
  svContainerBuildingSelectedUICanShowTechnologiesToResearch->SetValue(true);
}

void ContainerBuildingSelectedUI::OnEnable() {
  BuildingsSelection& selection = *BuildingsSelection::Instance;
  selection.OnBuildingBattleIdSelected.Add({this, &ContainerBuildingSelectedUI::OnBuildingSelected});
  selection.OnBuildingBattleIdDeselected.Add({this, &ContainerBuildingSelectedUI::OnBuildingDeselected});
  seDisableTechnologiesResearch->Subscribe({this, &ContainerBuildingSelectedUI::DisableTechnologiesResearch});
}

void ContainerBuildingSelectedUI::OnDisable() {
  seDisableTechnologiesResearch->UnsubscribeAllOf(this);
  // The selection may be gone before this panel, and then there is nothing to leave. The
  // scriptable event above does not depend on it, so it is unsubscribed in either case.
  if (!BuildingsSelection::SingletonExist()) return;
  BuildingsSelection::Instance->OnBuildingBattleIdSelected.RemoveAllOf(this);
  BuildingsSelection::Instance->OnBuildingBattleIdDeselected.RemoveAllOf(this);
}

// Checked on each late update and not just in Rebuild, because a switch can change, or a
// technology button destroy itself, without a Rebuild.
void ContainerBuildingSelectedUI::OnLateUpdate() {
  const auto showSection = [](const SceneObject& buttons, bool allowed) {
    buttons.Parent()->SetActive(allowed && !buttons.Children().empty());
  };
  showSection(*transformContainerCreateUnits, *svContainerBuildingSelectedUICanShowUnitToCreate);
  showSection(*transformContainerCreateTechnologies, *svContainerBuildingSelectedUICanShowTechnologiesToResearch);
}

void ContainerBuildingSelectedUI::OnBuildingSelected(uint16_t buildingBattleId) {
  Building& building = *(*DictionaryBuildingsNetworkSyncronized::Instance)[buildingBattleId];
  SetBuildingSelected(building);
  // An unfinished building still gets its name shown but no buttons, and the message says why.
  if (!building.ConstructionBuildingFinished()) {
    PanelTextMessageToPlayer::Instance->SetMessageToPlayer(localizedStringUnderConstruction.Get());
  }
  refAnimateRectTransformY->AnimateIn();
}

void ContainerBuildingSelectedUI::OnBuildingDeselected() {
  // Only the listeners go. The buttons stay as they are while the panel moves out, and the next
  // Rebuild clears them.
  Follow({});
  refAnimateRectTransformY->AnimateOut();
}

void ContainerBuildingSelectedUI::SetBuildingSelected(Building& building) {
  // Follow has to come first, since Rebuild works on refBuildingSelected.
  Follow(building);
  Rebuild();
}

// Moves the listeners from the building shown so far to the new one, either of which may be empty.
// Removal comes before adding, so selecting the same building twice still leaves one listener on
// each event. A building without queues is followed for the end of its construction alone.
void ContainerBuildingSelectedUI::Follow(Ref<Building> building) {
  if (const Ref<Building> previous = std::exchange(refBuildingSelected, building)) {
    previous->onFinished.RemoveAllOf(this);
    if (const auto queues = previous->RefBuildingQueuesHandle()) queues->OnTechnologyQueueRemove.RemoveAllOf(this);
  }
  if (!building) return;
  building->onFinished.Add({this, &ContainerBuildingSelectedUI::Rebuild});
  if (const auto queues = building->RefBuildingQueuesHandle()) {
    queues->OnTechnologyQueueRemove.Add({this, &ContainerBuildingSelectedUI::Rebuild});
  }
}

void ContainerBuildingSelectedUI::Rebuild() {
  Building& building = *refBuildingSelected;
  const SOBuilding& kind = *building.soBuilding;
  const bool finished = building.ConstructionBuildingFinished();
  textBuildingName->SetText(kind.localizedBuildName);
  buttonBuildingFlag->SetInteractable(finished && !kind.arraySoUnitCreateCostThatCanCreate.empty());
  goButtonDestroyBuilding->SetActive(kind.canBeDestoyedByPlayer);
  // The loop takes child 0 until none is left, so it ends only because DestroyImmediate removes
  // the child at once. The titles set further down also rely on this, as they look at whether the
  // containers are empty.
  for (const Ref<SceneObject>& buttons : {transformContainerCreateUnits, transformContainerCreateTechnologies}) {
    while (!buttons->Children().empty()) DestroyImmediate(buttons->Child(0));
  }
  // An unfinished building stops here with empty containers. Its onFinished event calls Rebuild
  // again, which then gets past this point.
  if (!finished) return;

  AddUnitButtons(building);
  AddTechnologyButtons(building);
  // A market is recognised by its class, not by its catalogue entry, and gets its trades in
  // addition to any units and technologies.
  if (auto* market = dynamic_cast<BuildingMarket*>(&building)) {
    using enum TradeType;
    for (const TradeType type : {GoldByFood, GoldByWood, FoodByGold, WoodByGold}) {
      AddAdditionalButton(prefabButtonMarketUI).SetupTradeType(type, *market);
    }
  }
}

void ContainerBuildingSelectedUI::AddUnitButtons(Building& building) {
  for (const Ref<SOUnitCreateCost>& cost : building.soBuilding->arraySoUnitCreateCostThatCanCreate) {
    if (cost->AvaibleInBattle()) AddAdditionalButton(prefabButtonCreateNewUnitUI).SetupButton(*cost);
  }
  goTitleUnits->SetActive(!transformContainerCreateUnits->Children().empty());
}

// A technology gets a button only if research is enabled in this panel, the player's research
// allows it, it is not pending already and the player himself may research it. A tap removes the
// button without coming here. If the technology later leaves the queue, Rebuild runs these tests
// again and they decide whether the button returns.
void ContainerBuildingSelectedUI::AddTechnologyButtons(Building& building) {
  const DictionaryTechnologiesPlayer& research = LocalTechnologies();
  for (const Ref<SOTechnology>& technology : building.soBuilding->arraySoTechnologiesThatCanResearch) {
    if (canResearchTechnologies && research.CanReseachTechnology(technology->Id) &&
        !research.IsTechnologyPendingToResearch(technology->Id) &&
        PlayerMayResearchTechnology(DictionaryConnectionPlayers::LocalPlayerIdLogin(), *technology)) {
      Instantiate(prefabButtonResearchTechnologyUI, {.parent = transformContainerCreateTechnologies})
          .SetupButton(building, *technology);
    }
  }
  goTitleTechnolgies->SetActive(!transformContainerCreateTechnologies->Children().empty());
}

// The question keeps hold of the building it was asked about, so selecting another one before
// answering does not change which is destroyed.
void ContainerBuildingSelectedUI::DestroyBuildingSelected() {
  if (!refBuildingSelected) return;
  // The listener belongs to the building that the question is about, and ends with it.
  Building* building = refBuildingSelected.Get();
  PanelConfirmation::Instance->ShowInformation(localizedStringSureDestroyBuilding.Get(),
                                               {building, [building] { building->RpcDestroyBuildingFromClient(); }});
}

// The index must be that of an existing child, which HasUnitBattleButton can tell beforehand.
Vec3 ContainerBuildingSelectedUI::GetRectTransformPositionOfUnitBattleButton(int indexChildUnit) const {
  return PositionInMainCanvas(*transformContainerCreateUnits->Child(indexChildUnit).GetComponent<UiRect>());
}

Vec3 ContainerBuildingSelectedUI::PositionInMainCanvas(const UiRect& element) const {
  // If the screen position has no counterpart in the canvas, a default Vec2 takes its place, so
  // the caller gets a position in any case.
  return Vec3(refMainCanvas->Mapping().ToLocal(element.ScreenPosition()).value_or(Vec2()), 0);
}

bool ContainerBuildingSelectedUI::HasUnitBattleButton(int indexChildUnit) const {
  const std::span<SceneObject* const> buttons = transformContainerCreateUnits->Children();
  // With three buttons, 0 to 2 are in range, and 3 fails before buttons[3] is read. A button that
  // exists but is inactive counts as missing.
  return indexChildUnit >= 0 && static_cast<size_t>(indexChildUnit) < buttons.size() &&
         buttons[indexChildUnit]->IsActive();
}

}  // namespace varnokast
