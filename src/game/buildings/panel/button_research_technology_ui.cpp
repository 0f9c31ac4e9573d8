/*
 * Queues one technology in one building and shows its description while the button is held. A tap
 * pays first, then sends the order, and ends by destroying the button.
 */
#include "game/buildings/panel/button_research_technology_ui.h"

#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/ordering/local_player.h"
#include "game/buildings/production/building_queues_handle.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ButtonResearchTechnologyUI::SetupButton(Building& building, SOTechnology& technology) {
  refBuildingRelationedWithThisButton = building;
  soTechnology = technology;
  ShowIcon(technology.spriteTechnology);
  ShowPrice(PriceOf(technology));
}

bool ButtonResearchTechnologyUI::Tap() {
  if (!refBuildingRelationedWithThisButton) return false;
  // Returning false keeps OnButtonPressed from being raised. The button stays, so the player can
  // try again when his stocks allow it.
  if (!PayForOrder(PriceOf(*soTechnology), localizedStringInsufficientResources)) return false;
  refBuildingRelationedWithThisButton->RefBuildingQueuesHandle()->RpcAddTechnologyToQueue(soTechnology->Id);
  seButtonCreateBuildingUIExecuteTouch->ExecuteEvent();
  // The base class still raises OnButtonPressed on this button after Tap returns, so the object
  // has to outlive this call. DestroyImmediate would not do here.
  Destroy(GetObject());
  return true;
}

void ButtonResearchTechnologyUI::Hold() {
  PanelTechnologyDescription::Instance->SetupValues(*soTechnology);
  PanelTechnologyDescription::Instance->OpenPanel();
  seButtonCreateBuildingUIExecuteTouchHold->ExecuteEvent();
}

void ButtonResearchTechnologyUI::CloseDescription() {
  if (const Ref<Panel> panel = PanelTechnologyDescription::FindInstanceInScene()) panel->ClosePanel();
}

void PanelTechnologyDescription::SetupValues(const SOTechnology& technology) {
  textUnitName->SetText(technology.localizedTechnologyName);
  textUnitDescription->SetText(technology.localizedTechnologyDescription);
}

}  // namespace varnokast
