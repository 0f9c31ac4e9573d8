/*
 * Orders units from the selected buildings, by a tap or by a drag that ends on the map.
 * SetupButton has to run first, since it stores the cost that the rest works from and subscribes
 * to unit counts, technologies and fingers. A tap goes through Tap to OrderUnit. A drag raises
 * svSetSpawnPointOfBuilding in BeginDrag, orders in OnFingerUp and lowers the flag in OnPointerUp.
 */
#include "game/buildings/panel/button_create_new_unit_ui.h"

#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/ordering/local_player.h"
#include "game/buildings/panel/panel_unit_creation_cost_avanced_description.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/selection/buildings_selection.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/units/catalogue/player_unit_creation_quantity.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "platform/input/touches.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ButtonCreateNewUnitUI::SetupButton(SOUnitCreateCost& cost) {
  // Stored before anything else, because SetTextQuantityRestriction and the listeners added below
  // read it.
  soUnitCreateCost = cost;
  ShowPrice(PriceOf(cost));
  textQuantityRestriction->GetObject().Parent()->SetActive(cost.quantityUnitsRestriction != 0);
  SetTextQuantityRestriction();

  LocalUnitQuantities().OnDictionaryUnitReachQuantityLimitUpdatedClient.Add(
      {this, &ButtonCreateNewUnitUI::SetTextQuantityRestriction});
  LocalTechnologies().SuscribeToAnyTechnologyResearched({this, &ButtonCreateNewUnitUI::ShowGeneration}, true);
  Touches::Current().onUp.Add({this, &ButtonCreateNewUnitUI::OnFingerUp});
}

void ButtonCreateNewUnitUI::ShowGeneration() {
  const Unit& unit = *soUnitCreateCost->prefabUnit;
  // The number of researched upgrades is the index of the picture: none gives entry 0, two give
  // entry 2. The array therefore needs one entry more than the unit has upgrades.
  const size_t generation =
      std::ranges::count_if(unit.soTechnologyUpgradeIndexGenerationUnit, [](const Ref<SOTechnology>& technology) {
        return LocalTechnologies().GetIfTechnologyIsResearched(technology->Id);
      });
  ShowIcon(unit.arraySoUnitBattlePerGeneration.at(generation)->spriteUnitType);
}

void ButtonCreateNewUnitUI::SetTextQuantityRestriction() {
  ShowQuantity(LocalUnitQuantities().GetQuantityCreatedOfUnitCreateCostFromId(soUnitCreateCost->Id),
               soUnitCreateCost->quantityUnitsRestriction);
}

bool ButtonCreateNewUnitUI::ReachUnitQuantityLimit() const {
  const int limit = soUnitCreateCost->quantityUnitsRestriction;
  return limit != 0 && LocalUnitQuantities().GetQuantityCreatedOfUnitCreateCostFromId(soUnitCreateCost->Id) >= limit;
}

bool ButtonCreateNewUnitUI::AcceptPress() {
  if (!ReachUnitQuantityLimit()) return true;
  RefuseOrder(localizedStringUnitCreationLimitQuantityReached);
  FlashLimit();
  return false;
}

bool ButtonCreateNewUnitUI::Tap() {
  if (!svButtonCreateNewUnitUICanCreateUnitWithTouch->Value()) return false;
  OrderUnit();
  seButtonCreateNewUnitUIExecuteTouch->ExecuteEvent();
  return true;
}

void ButtonCreateNewUnitUI::Hold() {
  PanelUnitCreationCostAvancedDescription::Instance->SetupValuesWithTechnologies(*soUnitCreateCost);
  PanelUnitCreationCostAvancedDescription::Instance->OpenPanel();
  seButtonCreateNewUnitUIExecuteTouchHold->ExecuteEvent();
}

void ButtonCreateNewUnitUI::CloseDescription() {
  // The panel is looked up and tested, because this also runs when the button is disabled, and the
  // panel may be gone by then.
  if (const Ref<Panel> panel = PanelUnitCreationCostAvancedDescription::FindInstanceInScene()) panel->ClosePanel();
}

bool ButtonCreateNewUnitUI::BeginDrag() {
  if (!svButtonCreateNewUnitUICanCreateUnitWithTouchAndDrag->Value()) return false;
  svSetSpawnPointOfBuilding->SetValue(true);
  return true;
}

void ButtonCreateNewUnitUI::OnFingerUp(const Finger& finger) {
  // A drag that is cancelled or ends over the interface orders nothing. Its state is left for
  // OnPointerUp to clear.
  if (pressState != ButtonPressState::Exit || finger.overInterface || finger.cancelled) return;
  pressState = ButtonPressState::None;
  if (!svButtonCreateNewUnitUICanCreateUnitWithTouchAndDrag->Value()) return;
  OrderUnit();
  seButtonCreateNewUnitUIExecuteTouchAndDrag->ExecuteEvent();
}

// Comes after every listener of the finger, so the touch selection has set the rally point by now.
void ButtonCreateNewUnitUI::OnPointerUp(const Pointer& pointer) {
  OrderButton::OnPointerUp(pointer);
  svSetSpawnPointOfBuilding->SetValue(false);
}

void ButtonCreateNewUnitUI::OnDisable() {
  // This has to read pressState before the base method resets it. The test confines it to a drag
  // from this very button, so disabling another one does not lower the flag under a drag in
  // progress.
  if (pressState == ButtonPressState::Exit) svSetSpawnPointOfBuilding->SetValue(false);
  OrderButton::OnDisable();
}

void ButtonCreateNewUnitUI::OrderUnit() {
  int sent = 0;
  for (const Ref<Building>& building : BuildingsSelection::Instance->SelectedBuildings()) {
    if (!building->ConstructionBuildingFinished()) continue;
    // The count of orders sent matters on the server. With 130 food, a price of 60 and three
    // finished buildings, the tests there are for 60, 120 and 180, so the third is refused. On a
    // client the copy of the stocks falls to 70 and then 10, with the same result.
    if (!PayForOrder(PriceOf(*soUnitCreateCost), localizedStringInsufficientResources, sent)) continue;
    ++sent;
    building->RefBuildingQueuesHandle()->RpcAddUnitCreateCostToQueue(soUnitCreateCost->Id);
    PunchScale(imageIcon->GetObject(), 0.15f, 0.15f, 10);
  }
}

}  // namespace varnokast
