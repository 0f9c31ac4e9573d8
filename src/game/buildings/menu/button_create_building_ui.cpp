/*
 * Shows a building's icon, price and count, and turns presses into placing it. SetupButton has to
 * run first, because the other methods read the cost that it stores. Its subscriptions then keep
 * the count and the button's state current. A tap and a drag both end at the BuildSystem, after
 * CanCreateNewBuilding has agreed, while a hold opens the description.
 */
#include "game/buildings/menu/button_create_building_ui.h"

#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/construction/building_creation.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/menu/panel_building_creation_cost_description.h"
#include "game/buildings/ordering/local_player.h"
#include "game/buildings/placement/build_system.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "platform/ui/controls/ui_button.h"

namespace varnokast {

void ButtonCreateBuildingUI::SetupButton(SOBuildingCreateCost& cost) {
  soBuildingCreateCost = cost;
  ShowIcon(cost.icon);
  ShowPrice(PriceOf(cost));
  SetTextQuantityRestriction();
  LocalBuildingCreation().OnDictionaryBuildReachLimitUpdatedClient.Add(
      {this, &ButtonCreateBuildingUI::SetTextQuantityRestriction});
  // Any research can matter, because whether the button shows depends on what its requirements
  // themselves require, and the loop below does not subscribe to those.
  LocalTechnologies().SuscribeToAnyTechnologyResearched({this, &ButtonCreateBuildingUI::FollowResearch}, true);
  for (const Ref<SOTechnology>& technology : cost.arraySoTechnologiesRequerimentToBuild) {
    LocalTechnologies().SuscribeToTechnologyResearched(technology->Id,
                                                       {this, &ButtonCreateBuildingUI::OnRequirementChanged}, false);
  }
}

uint8_t ButtonCreateBuildingUI::SoBuildingCreateCostId() const { return soBuildingCreateCost->Id; }

bool ButtonCreateBuildingUI::ReachBuildingQuantityLimit() const {
  return LocalBuildingCreation().IsAtLimit(*soBuildingCreateCost);
}

void ButtonCreateBuildingUI::SetTextQuantityRestriction() {
  ShowQuantity(LocalBuildingCreation().GetQuantityBuildedOfBuildingCreateCostFromId(SoBuildingCreateCostId()),
               soBuildingCreateCost->quantityBuildingsRestriction);
}

void ButtonCreateBuildingUI::FollowResearch() {
  const DictionaryTechnologiesPlayer& researched = LocalTechnologies();
  const std::vector<Ref<SOTechnology>>& required = soBuildingCreateCost->arraySoTechnologiesRequerimentToBuild;
  // If the building needs B and B needs A, the button is hidden at first, shows but stays disabled
  // once A is researched, and can be pressed once B is too. With no requirements it is shown from
  // the start.
  GetComponent<UiButton>()->SetInteractable(researched.CheckIfAllTechnologiesAreResearched(required));
  GetObject().SetActive(std::ranges::all_of(required, [&](const Ref<SOTechnology>& technology) {
    return researched.CheckIfAllTechnologiesAreResearched(technology->arrayTechnologiesRequired);
  }));
}

bool ButtonCreateBuildingUI::CanCreateNewBuilding() const {
  const SOBuildingCreateCost& cost = *soBuildingCreateCost;
  const bool affordable = LocalResources().HaveThisQuantityOfEachResource(PriceOf(cost));
  if (affordable &&
      LocalTechnologies().CheckIfAllTechnologiesAreResearched(cost.arraySoTechnologiesRequerimentToBuild)) {
    return true;
  }
  // When both resources and technologies are lacking, only the resources are mentioned.
  const LocalizedText& reason =
      affordable ? localizedStringNeedBuildMoreBuildings : localizedStringInsufficientResources;
  PanelTextMessageToPlayer::Instance->SetMessageToPlayer(reason.Get());
  return false;
}

void ButtonCreateBuildingUI::OnButtonCreateBuildingTemplateInScreenCenter() {
  // The limit is tested first, so at the limit the player sees only the flash and gets no message
  // about resources or technologies.
  if (AcceptPress() && CanCreateNewBuilding()) {
    BuildSystem::Instance->CreateBuildingTemplateInScreenCenter(*soBuildingCreateCost);
  }
}

bool ButtonCreateBuildingUI::AcceptPress() {
  if (!ReachBuildingQuantityLimit()) return true;
  FlashLimit();
  return false;
}

// False means that taps are switched off at present. Otherwise the event is raised and the result
// is true, even if the limit or the price turned the building down.
bool ButtonCreateBuildingUI::Tap() {
  if (!svButtonCreateBuildingUICanCreateBuildingWithTouch->Value()) return false;
  OnButtonCreateBuildingTemplateInScreenCenter();
  seButtonCreateBuildingUIExecuteTouch->ExecuteEvent();
  return true;
}

void ButtonCreateBuildingUI::Hold() {
  PanelBuildingCreationCostDescription::Instance->SetupValues(*soBuildingCreateCost);
  PanelBuildingCreationCostDescription::Instance->OpenPanel();
  seButtonCreateBuildingUIExecuteTouchHold->ExecuteEvent();
}

void ButtonCreateBuildingUI::CloseDescription() {
  // The panel is looked up, not taken from Instance, and closing does nothing where none is found.
  if (const Ref<Panel> panel = PanelBuildingCreationCostDescription::FindInstanceInScene()) panel->ClosePanel();
}

void ButtonCreateBuildingUI::OnPointerExit(const Pointer&) {
  // The state is reset whatever it was, so one press can start at most one building this way. The
  // order of the tests matters too: CanCreateNewBuilding may send the player a message, so it must
  // run only for a press that was waiting for this exit.
  if (std::exchange(pressState, ButtonPressState::None) != ButtonPressState::Exit || !CanCreateNewBuilding()) return;
  BuildSystem::Instance->CreateBuildingTemplateWithFreeMovement(*soBuildingCreateCost);
  seButtonCreateBuildingUIExecuteTouchAndDrag->ExecuteEvent();
}

}  // namespace varnokast
